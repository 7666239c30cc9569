/*
 * Turns a Qt key event into a virtual-key number through a fixed order of checks. Keypad keys come
 * first, then Latin letters and digits by Qt key, then function keys, then the table of other
 * named keys, and last the physical position of a letter key. The first check that matches wins,
 * so the order decides the code when more than one could apply. A key that matches nothing gives
 * 0.
 */
#include "ui/virtual_keys.h"

#include <QKeyEvent>

namespace falblok {
namespace {

struct KeyCode {
    int qtKey;
    uint16_t code;
};

// Several Qt keys map to one number; for example Key_Semicolon and Key_Colon both give 186. This
// way a key gives the same code whether or not Shift changed the character Qt reports.
constexpr KeyCode KnownKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_AltGr, 18},      {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},         {Qt::Key_Home, 36},       {Qt::Key_Left, 37},       {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},       {Qt::Key_Down, 40},       {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},       {Qt::Key_Menu, 93},       {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},      {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},    {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},       {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// Keypad keys other than the digits.
constexpr KeyCode KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111},
};

// Letters and digits by their place on a US keyboard (X11 key codes of the main
// block), so that a Cyrillic layout still gives the Latin key codes.
uint16_t LetterByPlace(quint32 scanCode)
{
    // Rows are padded to 14 characters, but only the first count characters of each row are ever
    // read.
    static constexpr char Rows[][14] = {
        {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'},                         // 10..19
        {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'},                         // 24..33
        {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L'},                              // 38..46
        {'Z', 'X', 'C', 'V', 'B', 'N', 'M'},                                        // 52..58
    };
    struct Span {
        quint32 first;
        int row;
        int count;
    };
    // Each span holds its first scan code, its row and its length. Scan code 24 gives Rows[1][0],
    // 'Q', and 46 gives Rows[2][8], 'L'. Codes 47 to 51 fall in no span and give 0, as does a scan
    // code of 0.
    static constexpr Span Spans[] = {{10, 0, 10}, {24, 1, 10}, {38, 2, 9}, {52, 3, 7}};
    for (const Span& span : Spans)
        if (scanCode >= span.first && scanCode < span.first + static_cast<quint32>(span.count))
            return static_cast<uint16_t>(Rows[span.row][scanCode - span.first]);
    return 0;
}

}  // namespace

uint16_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // With the keypad modifier, digit keys give 96 plus the digit, so keypad 7 gives 103, and
    // keypad operators come from KeypadKeys. A keypad key found in neither falls through to the
    // general checks below.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<uint16_t>(96 + (key - Qt::Key_0));
        for (const KeyCode& known : KeypadKeys)
            if (known.qtKey == key)
                return known.code;
    }
    // Qt's codes for A–Z and 0–9 equal their ASCII values and are returned unchanged, so 'A' gives
    // 65 and '0' gives 48.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<uint16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<uint16_t>(112 + (key - Qt::Key_F1));
    for (const KeyCode& known : KnownKeys)
        if (known.qtKey == key)
            return known.code;
    // Only a key that Qt reported under no name tested above reaches the position lookup.
    if (const uint16_t letter = LetterByPlace(event.nativeScanCode()))
        return letter;  // a letter of another alphabet: the Latin key at its place
    return 0;
}

}  // namespace falblok
