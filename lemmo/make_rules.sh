#!/usr/bin/env bash
# Writes the English ending rules into rules/: end.txt, replace.txt and one
# prereq<k>.txt per ending, from the table below. Edit the table, run this
# script, and run the tests (lemmo_core_tests checks a list of real words).
#
# One rule per line: ending, replacement ("-" for none), then the
# prerequisite patterns. A pattern is read from the ending towards the start
# of the word: "?" any character, "%" a vowel (a e i o u y), "*" a consonant;
# every other character stands for itself. The first rule, in table order,
# whose ending and one of whose patterns match is applied, and the rules are
# applied again until none matches; so a longer ending comes before the
# shorter ones it ends with.
set -euo pipefail
cd "$(dirname "$0")/rules"

table=$(cat <<'RULES'
# possessives and a trailing apostrophe
's      -     ?
'       -     ?
# plurals and the third person
sses    ss    ?
iness   y     **??  *%??  *%%?
ness    -     *???  e???
ies     y     *?
ches    ch    t  r  n  l  a%  i  u
shes    sh    ?
xes     x     ?
zzes    zz    ?
oes     o     t%  r%  g  d  hc
uses    us    b
s       -     b??  c??  d??  f??  g??  h??  k??  l??  m??  n??  p??  r??  t??  e??  a%?  o%?  o*??  y%  w%%  w%*?
# -ing: doubled final consonants, then endings whose base ends in e
bbing   b     %*
dding   d     %*
gging   g     %*
mming   m     %*
nning   n     %*
pping   p     %*
rring   r     %*
tting   t     %*
ying    y     ??
oing    o     g  d
anging  ange  hc  r
ving    ve    %?  l?  r?
cing    ce    ?
zing    ze    %?
ging    ge    %?  r?  d?  l?  nel
sing    se    u  %%  %*  n?  r?  p?  l?
uing    ue    *
ating   ate   *  i?  u?  erc
iting   ite   c  v  rw  nu  ng
oting   ote   *  u
uting   ute   *
eting   ete   l
ading   ade   *  u
iding   ide   *  u
oding   ode   *
uding   ude   *
eding   ede   c
aking   ake   *
iking   ike   ?
oking   oke   *
aming   ame   *
iming   ime   *
oming   ome   c
uming   ume   s
ining   ine   *
oning   one   h  l  z
uning   une   *
aring   are   *
iring   ire   *  u
oring   ore   ts  ng  lp  cs
uring   ure   *
aping   ape   *
iping   ipe   *
oping   ope   h  c  r
yping   ype   t
iling   ile   *
aling   ale   *
oling   ole   *
uling   ule   *
bling   ble   u?  m?  a?  b?  r?
cling   cle   ??
dling   dle   ??
gling   gle   ??
kling   kle   ??
pling   ple   ??
tling   tle   ??
zling   zle   ??
ibing   ibe   r
ing     -     *%?  *?%  %%?  *??%
# -ed, in the same way
bbed    b     %*
dded    d     %*
gged    g     %*
mmed    m     %*
nned    n     %*
pped    p     %*
rred    r     %*
tted    t     %*
ied     y     *?
ied     ie    ?
eed     ee    rga
tched   tch   ?
nched   nch   ?
rched   rch   ?
anged   ange  hc  r
ved     ve    %?  l?  r?
ced     ce    ?
zed     ze    %?
ged     ge    %?  r?  d?  l?  nel
sed     se    u  %%  %*  n?  r?  p?  l?
ued     ue    *
ated    ate   *  i?  u?  erc
ited    ite   c  v  rw  nu  ng
oted    ote   *  u
uted    ute   *
eted    ete   l
aded    ade   *  u
ided    ide   *  u
oded    ode   *
uded    ude   *
eded    ede   c
aked    ake   *
iked    ike   ?
oked    oke   *
amed    ame   *
imed    ime   *
omed    ome   c
umed    ume   s
ined    ine   *
oned    one   h  l  z
uned    une   *
ared    are   *
ired    ire   *  u
ored    ore   ts  ng  lp  cs
ured    ure   *
aped    ape   *
iped    ipe   *
oped    ope   h  c  r
yped    ype   t
iled    ile   *
aled    ale   *
oled    ole   *
uled    ule   *
bled    ble   u?  m?  a?  b?  r?
cled    cle   ??
dled    dle   ??
gled    gle   ??
kled    kle   ??
pled    ple   ??
tled    tle   ??
zled    zle   ??
ibed    ibe   r
ed      -     *%?  *?%  y%?
# adverbs in -ly
ically  ic    ??
lly     l     a??  uf?
ily     y     p?  s?  v?  d?  r?  k?  t?  n?  l?  h?  z?
bly     ble   %?
ply     ple   m
ly      -     c???  d???  f???  g???  h???  k???  l???  m???  n???  r???  s???  t???  w???  e???  pe??  pr??  p%%?
# nouns in -ment
ment    -     *???  y%??  ev??  et??  eg??  ee??  ec??  es??  er??
RULES
)

rm -f prereq*.txt
crlf() { sed 's/$/\r/'; }
grep -v '^#' <<<"$table" | grep -v '^[[:space:]]*$' | awk '{ print $1 }' | crlf > end.txt
grep -v '^#' <<<"$table" | grep -v '^[[:space:]]*$' | awk '{ print ($2 == "-" ? "" : $2) }' | crlf > replace.txt
k=0
while read -r ending replacement patterns; do
    [[ -z "$ending" || "$ending" == \#* ]] && continue
    tr -s ' ' '\n' <<<"$patterns" | crlf > "prereq$k.txt"
    k=$((k + 1))
done <<<"$table"
echo "make_rules: $k rules written to $(pwd)"
