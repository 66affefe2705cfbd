/*
 * Implements the case-folding byte comparison and the sorting and insertion built on it. add and
 * find search items_ with lower_bound, which relies on items_ being sorted by compare_text, as
 * from_unsorted and add leave it.
 */
#include "kit/text/sorted_strings.h"

#include <algorithm>

namespace kit {

namespace {
inline unsigned char fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
}  // namespace

int compare_text(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = fold(static_cast<unsigned char>(a[i]));
        unsigned char y = fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // On a common prefix the shorter string sorts first: "ab" before "AbC", while "ab" and "AB"
    // are equal.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void sort_text(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return text_less(a, b); });
}

void sort_text_unique(std::vector<std::string>& items) {
    sort_text(items);
    // After a stable sort the first of each equal run is the earliest in the input, so that one
    // survives.
    auto last = std::unique(items.begin(), items.end(),
                            [](const std::string& a, const std::string& b) { return text_equal(a, b); });
    items.erase(last, items.end());
}

SortedStrings SortedStrings::from_unsorted(std::vector<std::string> items, Duplicates duplicates) {
    SortedStrings list(duplicates);
    if (duplicates == Duplicates::Ignore)
        sort_text_unique(items);
    else
        sort_text(items);
    list.items_ = std::move(items);
    return list;
}

bool SortedStrings::add(std::string s) {
    auto it = std::lower_bound(items_.begin(), items_.end(), s,
                               [](const std::string& a, const std::string& b) { return text_less(a, b); });
    // With Ignore an equal string, if held, sits right at lower_bound, so one comparison suffices.
    if (dups_ == Duplicates::Ignore && it != items_.end() && text_equal(*it, s)) return false;
    // Equal strings go after those already held, as appending then sorting would.
    while (it != items_.end() && text_equal(*it, s)) ++it;
    items_.insert(it, std::move(s));
    return true;
}

std::optional<std::size_t> SortedStrings::find(std::string_view s) const {
    auto it = std::lower_bound(items_.begin(), items_.end(), s,
                               [](const std::string& a, std::string_view b) { return text_less(a, b); });
    // lower_bound finds the first of several equal strings, so with Accept the smallest matching
    // index is returned.
    if (it != items_.end() && text_equal(*it, s)) return static_cast<std::size_t>(it - items_.begin());
    return std::nullopt;
}

}  // namespace kit
