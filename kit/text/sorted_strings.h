#pragma once
// Sorted string lists with the programs' text comparison: case-insensitive,
// byte by byte ("10" sorts before "2"), ASCII letters folded to lower case,
// other bytes compared by their unsigned value. An apostrophe (39) sorts
// before every letter and digit, so "don't" comes before "dont".

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// < 0, 0 or > 0 as a sorts before, equal to or after b.
int compare_text(std::string_view a, std::string_view b);
inline bool text_less(std::string_view a, std::string_view b) { return compare_text(a, b) < 0; }
inline bool text_equal(std::string_view a, std::string_view b) { return compare_text(a, b) == 0; }

// Sorts in place with compare_text; stable, so equal strings keep their order.
void sort_text(std::vector<std::string>& items);

// Sorts with compare_text and keeps only the first of each run of equal
// strings, as a sorted list that ignores duplicates would hold them.
void sort_text_unique(std::vector<std::string>& items);

// A list kept sorted by compare_text, searched by binary search.
class SortedStrings {
public:
    enum class Duplicates { Accept, Ignore };
    explicit SortedStrings(Duplicates duplicates = Duplicates::Accept) : dups_(duplicates) {}

    // Takes an unsorted list and sorts it once.
    static SortedStrings from_unsorted(std::vector<std::string> items,
                                       Duplicates duplicates = Duplicates::Accept);

    // Inserts in sorted place; with Duplicates::Ignore an equal string already
    // held makes this a no-op. Returns whether the string was added.
    bool add(std::string s);
    bool contains(std::string_view s) const { return find(s).has_value(); }
    // Index of a string equal to s, if any.
    std::optional<std::size_t> find(std::string_view s) const;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::string& operator[](std::size_t i) const { return items_[i]; }
    const std::vector<std::string>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<std::string> items_;
    Duplicates dups_;
};

}  // namespace kit
