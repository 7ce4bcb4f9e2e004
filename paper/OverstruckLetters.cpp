#include "paper/OverstruckLetters.h"

#include <array>
#include <initializer_list>

namespace morvanta::paper {
namespace {

// Written from the rules of overstrike, not taken from the print command,
// so that a wrong mark in what the program sends reads back wrong here.
//
// The eighteen Polish letters and their marks come first: where another
// letter would be struck the same way (S with ^ for Š as for Ś), a reader
// of this program's paper sees the Polish one, so Č, Š and Ž are not
// listed below.
constexpr std::initializer_list<Overstruck> Polish = {
    {U'e', U',', U'ę'}, {U'o', U'`', U'ó'}, {U'a', U',', U'ą'}, {U's', U'`', U'ś'}, {U'l', U'/', U'ł'},
    {U'z', U'~', U'ż'}, {U'z', U'`', U'ź'}, {U'c', U'`', U'ć'}, {U'n', U'`', U'ń'}, {U'E', U',', U'Ę'},
    {U'O', U'`', U'Ó'}, {U'A', U',', U'Ą'}, {U'S', U'^', U'Ś'}, {U'L', U'-', U'Ł'}, {U'Z', U'-', U'Ż'},
    {U'Z', U'^', U'Ź'}, {U'C', U'^', U'Ć'}, {U'N', U'`', U'Ń'},
};

// The other letters of Windows-1250, each its base letter struck with the
// ASCII mark that looks like its diacritic: acute ', diaeresis ", caron and
// circumflex ^, cedilla ",", and for the rest breve ~, ring ^ and stroke -.
// The double acute has no ASCII look-alike of its own: ő and ű struck with
// " look like ö and ü and read as them.
constexpr std::initializer_list<Overstruck> Others = {
    {U'A', U'\'', U'Á'}, {U'a', U'\'', U'á'}, {U'E', U'\'', U'É'}, {U'e', U'\'', U'é'}, {U'I', U'\'', U'Í'},
    {U'i', U'\'', U'í'}, {U'O', U'\'', U'Ó'}, {U'o', U'\'', U'ó'}, {U'U', U'\'', U'Ú'}, {U'u', U'\'', U'ú'},
    {U'Y', U'\'', U'Ý'}, {U'y', U'\'', U'ý'}, {U'R', U'\'', U'Ŕ'}, {U'r', U'\'', U'ŕ'}, {U'L', U'\'', U'Ĺ'},
    {U'l', U'\'', U'ĺ'},
    {U'A', U'"', U'Ä'},  {U'a', U'"', U'ä'},  {U'E', U'"', U'Ë'},  {U'e', U'"', U'ë'},  {U'O', U'"', U'Ö'},
    {U'o', U'"', U'ö'},  {U'U', U'"', U'Ü'},  {U'u', U'"', U'ü'},
    {U'c', U'^', U'č'},  {U'D', U'^', U'Ď'},  {U'd', U'^', U'ď'},  {U'E', U'^', U'Ě'},
    {U'e', U'^', U'ě'},  {U'L', U'^', U'Ľ'},  {U'l', U'^', U'ľ'},  {U'N', U'^', U'Ň'},  {U'n', U'^', U'ň'},
    {U'R', U'^', U'Ř'},  {U'r', U'^', U'ř'},  {U's', U'^', U'š'},  {U'T', U'^', U'Ť'},
    {U't', U'^', U'ť'},  {U'z', U'^', U'ž'},
    {U'A', U'^', U'Â'},  {U'a', U'^', U'â'},  {U'I', U'^', U'Î'},  {U'i', U'^', U'î'},  {U'O', U'^', U'Ô'},
    {U'o', U'^', U'ô'},
    {U'C', U',', U'Ç'},  {U'c', U',', U'ç'},  {U'S', U',', U'Ş'},  {U's', U',', U'ş'},  {U'T', U',', U'Ţ'},
    {U't', U',', U'ţ'},
    {U'A', U'~', U'Ă'},  {U'a', U'~', U'ă'},  {U'U', U'^', U'Ů'},  {U'u', U'^', U'ů'},  {U'D', U'-', U'Đ'},
    {U'd', U'-', U'đ'},
};

// Every base letter and mark is ASCII: a table by both gives a cell's
// letter at once, each pair the first letter listed for it.
constexpr char32_t Ascii = 0x80;
using Table = std::array<std::array<char32_t, Ascii>, Ascii>;

const Table Letters = [] {
    Table letters{};
    for (std::initializer_list<Overstruck> list : {Polish, Others}) {
        for (const Overstruck& entry : list) {
            char32_t& letter = letters[entry.base][entry.mark];
            letter = letter != 0 ? letter : entry.letter;
        }
    }
    return letters;
}();

std::optional<Overstruck> find(char32_t base, char32_t mark) {
    if (base >= Ascii || mark >= Ascii || Letters[base][mark] == 0) {
        return std::nullopt;
    }
    return Overstruck{base, mark, Letters[base][mark]};
}

}  // namespace

std::optional<Overstruck> overstruckLetter(char32_t a, char32_t b) {
    if (auto letter = find(a, b)) {
        return letter;
    }
    return find(b, a);
}

}  // namespace morvanta::paper
