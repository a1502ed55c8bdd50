// The PC key of a browser key event, and the keys the page leaves to the browser.
//
// A printable character is its text (made CP437 by the program's side); Enter 13,
// Backspace 8, Tab 9, Escape 27; Ctrl and a letter its control code; the cursor
// keys, Home, End, PgUp, PgDn, Insert, Delete and the function keys 0 then their
// scan code, with the PC's own codes for Shift-Tab, Shift-, Ctrl- and Alt-F1..F12,
// and Alt with a letter or a digit of the top row.
//
// The browser keeps reload (F5, Ctrl-R, Ctrl-Shift-R), full screen (F11), the
// developer tools (F12, Ctrl-Shift-I), the address bar (Ctrl-L), find, print,
// save, bookmark, select all, copy and paste (Ctrl-F, P, S, D, A, C, V), the
// tab and window keys it would not give up anyway (Ctrl-T, W, N, Q), every key
// with Ctrl and Shift together, and every key with the system (Meta) key.
// Ctrl-M leaves the screen for the page's controls: on the PC it was the same
// key as Enter, so no key of the program's is lost to it.
var mathsolKeys = (function () {
  'use strict';
  const kExtendedKey = 0x100;
  const kNamedKeys = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };
  const kScanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  };
  // F1..F10 and F11, F12: plain, with Shift, with Ctrl, with Alt.
  const kFunctionScanCodes = {
    plain: [59, 133], shift: [84, 135], ctrl: [94, 137], alt: [104, 139],
  };
  const kShiftTabScanCode = 15;
  // Alt and a key: the scan code of the key's place on the PC keyboard.
  const kAltLetterScanCodes = {
    Q: 16, W: 17, E: 18, R: 19, T: 20, Y: 21, U: 22, I: 23, O: 24, P: 25,
    A: 30, S: 31, D: 32, F: 33, G: 34, H: 35, J: 36, K: 37, L: 38,
    Z: 44, X: 45, C: 46, V: 47, B: 48, N: 49, M: 50,
  };
  const kAltDigitFirstScanCode = 120;  // Alt-1; Alt-0 is 129
  const kBrowserCtrlLetters = new Set('acdflnpqrstvw');
  const kBrowserPlainKeys = new Set(['F5', 'F11', 'F12']);

  /// Whether the browser keeps this key for itself.
  function isBrowserKey(event) {
    if (event.metaKey) return true;
    if (event.ctrlKey && event.shiftKey) return true;
    const plain = !event.ctrlKey && !event.altKey && !event.shiftKey;
    if (plain && kBrowserPlainKeys.has(event.key)) return true;
    return event.ctrlKey && !event.altKey && kBrowserCtrlLetters.has(event.key.toLowerCase());
  }

  /// Whether this is the key that moves the focus off the screen.
  function isLeaveKey(event) {
    return event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey &&
      event.key.toLowerCase() === 'm';
  }

  function functionKeyCode(event) {
    const match = /^F([1-9]|1[0-2])$/.exec(event.key);
    if (!match) return null;
    const number = Number(match[1]);
    const kind = event.altKey ? 'alt' : event.ctrlKey ? 'ctrl' : event.shiftKey ? 'shift' : 'plain';
    const [first, eleventh] = kFunctionScanCodes[kind];
    return kExtendedKey + (number <= 10 ? first + number - 1 : eleventh + number - 11);
  }

  function altKeyCode(event) {
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (letter) return kExtendedKey + kAltLetterScanCodes[letter[1]];
    const digit = /^Digit([0-9])$/.exec(event.code);
    if (digit) return kExtendedKey + kAltDigitFirstScanCode + (Number(digit[1]) + 9) % 10;
    return null;
  }

  /// The PC key of a key event: a number, a string of typed text, or null for none.
  function pcKey(event) {
    // AltGr (Ctrl and Alt on some systems) types a character, as the layout says.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const typed = [...event.key].length === 1;
    if (altGraph && typed) return event.key;
    const functionKey = functionKeyCode(event);
    if (functionKey !== null) return functionKey;
    if (event.key === 'Tab' && event.shiftKey && !event.ctrlKey && !event.altKey)
      return kExtendedKey + kShiftTabScanCode;
    if (event.altKey) return event.ctrlKey ? null : altKeyCode(event);
    if (event.key in kScanCodes) return kExtendedKey + kScanCodes[event.key];
    if (event.key in kNamedKeys) return event.ctrlKey ? null : kNamedKeys[event.key];
    if (event.ctrlKey) return /^[a-zA-Z]$/.test(event.key) ? event.key.toUpperCase().charCodeAt(0) & 31 : null;
    return typed ? event.key : null;
  }

  return { pcKey, isBrowserKey, isLeaveKey };
})();
