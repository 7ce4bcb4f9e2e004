#pragma once

#include "printer/PrinterPort.h"
#include "settings/LayoutSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace morvanta::test {

// A Polish document of ten display lines, printed in normal pitch (two
// lines a page) and then condensed (three a page), each run with its
// pages answered yes, yes, no; and the bytes the printer gets for it,
// written out by the rules.
namespace polish_pages {

inline const LayoutSettings Layout{80, 136, 2, 3, 7};

inline const std::vector<std::string> Lines = {
    "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1",  // Zażółć gęślą jaźń
    "\xA3\xD3" "D\x8F",                              // ŁÓDŹ
    "abc",
    "\xA5\xCA\x8C\xC6\xD1\xAF",                      // ĄĘŚĆŃŻ
    "strona 3",
    "\t\x9C",                                        // tab, ś
    "7",
    "\xF3smy",                                       // ósmy
    "9",
    "dziesi\xEA\xE6",                                // dziesięć
};

// Each page as it reaches the printer, its form feed last; the pitch
// command's byte comes first, as a command of its own.
inline const std::vector<std::string> Pages = {
    "\x12",
    "Zazolc gesla jazn\r  ~`/`  ,` ,   ``\r\n" "LODZ\r-` ^\r\n\f",
    "abc\r\n" "AESCNZ\r,,^^`-\r\n\f",
    "strona 3\r\n" "\ts\r\t`\r\n\f",
    "\x0F",
    "Zazolc gesla jazn\r  ~`/`  ,` ,   ``\r\n" "LODZ\r-` ^\r\n" "abc\r\n\f",
    "AESCNZ\r,,^^`-\r\n" "strona 3\r\n" "\ts\r\t`\r\n\f",
    "7\r\n" "osmy\r`   \r\n" "9\r\n\f",
};

// Everything, in order.
std::string all();
// Everything up to and with page `count` of `Pages`.
std::string upTo(std::size_t count);

// Selects each pitch and prints the document in it through `port`. At
// each page question `arrived` is asked whether the printer has the bytes
// so far (given); the answers are recorded in order.
std::vector<bool> print(PrinterPort& port, const std::function<bool(const std::string& sentSoFar)>& arrived);

}  // namespace polish_pages
}  // namespace morvanta::test
