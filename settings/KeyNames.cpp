/*
 * Builds a lookup from key names to one-byte key codes, using a fixed table of code and name
 * pairs. build passes each name through QCoreApplication::translate and stores the results in a
 * namespace-level hash, which code and table then read. Until build has run, that hash is empty,
 * so code returns 0 for every name.
 */
#include "KeyNames.h"

#include <QCoreApplication>
#include <array>

namespace {

struct Entry
{
    // The one-byte value that code() returns for this entry's name.
    uchar code;
    const char* name; // UTF-8
};

// Three names break the pattern of their neighbours and are kept as they are, since
// macro files hold them: "KP 7 " (trailing blank), "Intl'2" (136) and "Int'l 2" (137).
constexpr std::array<Entry, 132> kKeys{{
    {4, "A"},         {5, "B"},         {6, "C"},         {7, "D"},        {8, "E"},         {9, "F"},
    {10, "G"},        {11, "H"},        {12, "I"},        {13, "J"},       {14, "K"},        {15, "L"},
    {16, "M"},        {17, "N"},        {18, "O"},        {19, "P"},       {20, "Q"},        {21, "R"},
    {22, "S"},        {23, "T"},        {24, "U"},        {25, "V"},       {26, "W"},        {27, "X"},
    {28, "Y"},        {29, "Z"},        {30, "1"},        {31, "2"},       {32, "3"},        {33, "4"},
    {34, "5"},        {35, "6"},        {36, "7"},        {37, "8"},       {38, "9"},        {39, "0"},
    {40, "Enter"},    {41, "Esc"},      {42, "Back"},     {43, "Tab"},     {44, "Space"},    {45, "- _"},
    {46, "= +"},      {47, "[ {"},      {48, "] }"},      {49, "\\ |"},    {51, "; :"},      {52, "' \""},
    {53, "` ~"},      {54, ", <"},      {55, ". >"},      {56, "/ ?"},     {57, "Caps"},     {58, "F1"},
    {59, "F2"},       {60, "F3"},       {61, "F4"},       {62, "F5"},      {63, "F6"},       {64, "F7"},
    {65, "F8"},       {66, "F9"},       {67, "F10"},      {68, "F11"},     {69, "F12"},      {70, "Prt"},
    {71, "Scr"},      {72, "Pau"},      {73, "Ins"},      {74, "Hom"},     {75, "PgU"},      {76, "Del"},
    {77, "End"},      {78, "PgD"},      {79, "\u25BA"},   {80, "\u25C4"},  {81, "\u25BC"},   {82, "\u25B2"},
    {83, "Num"},      {84, "KP /"},     {85, "KP *"},     {86, "KP -"},    {87, "KP +"},     {88, "KP Enter"},
    {89, "KP 1"},     {90, "KP 2"},     {91, "KP 3"},     {92, "KP 4"},    {93, "KP 5"},     {94, "KP 6"},
    {95, "KP 7 "},    {96, "KP 8"},     {97, "KP 9"},     {98, "KP 0"},    {99, "KP ."},     {100, "Eur 2"},
    {101, "App"},     {102, "Power"},   {103, "KP ="},    {104, "F13"},    {105, "F14"},     {106, "F15"},
    {107, "F16"},     {108, "F17"},     {109, "F18"},     {110, "F19"},    {111, "F20"},     {112, "F21"},
    {113, "F22"},     {114, "F23"},     {115, "F24"},     {133, "Keypad"}, {135, "Int'l 1"}, {136, "Intl'2"},
    {137, "Int'l 2"}, {138, "Int'l 4"}, {139, "Int'l 5"}, {144, "Lang 1"}, {145, "Lang 2"},  {224, "L Ctrl"},
    {225, "L Shift"}, {226, "L Alt"},   {227, "L Win"},   {228, "R Ctrl"}, {229, "R Shift"}, {230, "R Alt"},
    {231, "R Win"},   {240, "MS-L"},    {241, "MS-R"},    {242, "MS-M"},   {243, "MS-B4"},   {244, "MS-B5"},
}};

// Only build writes this, and it assigns the whole hash at once from a finished local table.
QHash<QString, uchar> s_table;

} // namespace

void KeyNames::build()
{
    QHash<QString, uchar> table;
    // The lookup uses no translation context, so each key is the translated text where a
    // translator supplies one and the table's own name otherwise. If two names translate to the
    // same text, QHash::insert keeps the later entry's code.
    for (const Entry& entry : kKeys)
        table.insert(QCoreApplication::translate(nullptr, entry.name), entry.code);
    s_table = table;
}

uchar KeyNames::code(const QString& name)
{
    // No entry in kKeys has code 0, so the fallback 0 can never be mistaken for a found key.
    return s_table.value(name, 0);
}

const QHash<QString, uchar>& KeyNames::table()
{
    return s_table;
}
