/*
 * Numbers the keys from 0 without gaps, so a code can serve directly as a bit index.
 */
#pragma once
#include "engine/base/EnumNames.h"

#include <cstdint>

namespace engine {

enum class KeyCode : int32_t {
    None = 0,
    Backspace, Tab, Return, Escape, Space,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Delete, Insert, Home, End, PageUp, PageDown,
    // Must stay last: its value is the number of codes and sizes the key bitset in InputState.
    // Inserting a key shifts every value after it.
    Count
};

} // namespace engine
