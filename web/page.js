// The page's side of the web face (web/page_face.cpp): PC keys from the browser's
// key events, the screen on the canvas, the live region's text, the blinking
// cursor, and how the program ended.
//
// Keys: a printable character as its CP437 byte ('?' for one the PC lacks),
// Enter 13, Backspace 8, Tab 9, Escape 27, Ctrl and a letter as its control code
// (not Ctrl-C and Ctrl-V, which stay the browser's copy and paste); the cursor
// keys, Home, End, PgUp, PgDn, Insert, Delete and F1..F12 as 0 then their scan
// code. Pasted text comes as typed keys, a line break as Enter. On a touch
// device a tap on the screen brings up the on-screen keyboard.
var mathsolPage = (function () {
  'use strict';
  const kExtendedKey = 0x100;
  const kNamedKeys = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };
  const kScanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    F11: 133, F12: 134,
  };
  // The PC's cursor: an underline on scan lines 13 and 14 of the 16 in a cell,
  // in the text's light grey, blinking about every 16 frames of its 70 Hz display.
  const kCursorTop = 13, kCursorRows = 2, kCursorColour = '#aaaaaa', kBlinkMs = 229;
  const kPcWidth = 640, kPcHeight = 480;
  // The least share of the room a whole-step screen may fill (see layOut).
  const kLeastWholeStepFill = 0.75;

  const screen = document.getElementById('screen');
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d');
  const screenText = document.getElementById('screen-text');
  const touchKeys = document.getElementById('touch-keys');
  const ending = document.getElementById('ending');
  const endingStatus = document.getElementById('ending-status');
  const endingText = document.getElementById('ending-text');
  const runAgainButton = document.getElementById('run-again');

  let running = true;
  let keyWaiter = null;    // resolves the program's wait for a key
  let againWaiter = null;  // resolves the wait for "Run again"
  let image = null;        // what the canvas shows, without the cursor
  let cursor = { row: -1, column: -1, on: true };
  // For the benchmark and the tests: when things happened, in performance.now() time.
  const stats = { frames: 0, firstFrameAt: 0, lastKeyAt: 0, lastPresentAt: 0 };

  function layOut() {
    // The room is the window less the ending bar while it shows, so that the last
    // screen stays whole above the bar.
    const barHeight = ending.hidden ? 0 : ending.offsetHeight;
    screen.style.bottom = barHeight + 'px';
    const fitted = Math.min(innerWidth / kPcWidth, (innerHeight - barHeight) / kPcHeight);
    // Whole steps of device pixels keep every PC pixel the same size. They are
    // taken while they fill at least three quarters of the room; below that (a
    // phone, a window under twice the PC's screen) the screen is fitted instead.
    const ratio = window.devicePixelRatio || 1;
    const step = Math.floor(fitted * ratio);
    const scale = step >= 1 && step >= kLeastWholeStepFill * fitted * ratio ? step / ratio : fitted;
    canvas.style.width = kPcWidth * scale + 'px';
    canvas.style.height = kPcHeight * scale + 'px';
  }

  function drawCursor() {
    if (!image || cursor.row < 0) return;
    const x = cursor.column * 8, y = cursor.row * 16;
    context.putImageData(image, 0, 0, x, y, 8, 16);
    if (!cursor.on) return;
    context.fillStyle = kCursorColour;
    context.fillRect(x, y + kCursorTop, 8, kCursorRows);
  }

  function eraseCursor() {
    if (image && cursor.row >= 0)
      context.putImageData(image, 0, 0, cursor.column * 8, cursor.row * 16, 8, 16);
  }

  function present(rgba, width, height, row, column, text) {
    eraseCursor();
    if (rgba) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      image = new ImageData(new Uint8ClampedArray(rgba), width, height);
      context.putImageData(image, 0, 0);
      if (!stats.frames++) stats.firstFrameAt = performance.now();
    }
    cursor.row = row;
    cursor.column = column;
    drawCursor();
    showText(text);
    stats.lastPresentAt = performance.now();
  }

  // One element a row, each changed only when its text does, so that a screen
  // reader says what changed rather than the whole screen again.
  const textRows = [];
  function showText(text) {
    const lines = text.split('\n');
    lines.pop();  // every line ends with "\n"
    while (textRows.length < lines.length) textRows.push(screenText.appendChild(document.createElement('div')));
    textRows.forEach((row, i) => {
      const line = lines[i] ?? '';
      if (row.textContent !== line) row.textContent = line;
    });
  }

  function wake() {
    const waiter = keyWaiter;
    keyWaiter = null;
    if (waiter) waiter();
  }

  // Keys before the program runs (the WebAssembly still loading) are dropped.
  let ready = false;
  Module.onRuntimeInitialized = () => { ready = true; };

  function pushKey(key) {
    if (ready) Module._mathsol_push_key(key);
  }

  function pushText(text) {
    for (const c of text.replace(/\r\n?/g, '\n')) {
      if (c === '\n') pushKey(13);
      else if (ready) Module._mathsol_push_char(c.codePointAt(0));
    }
  }

  /// The PC key of a key event: a number, a string of typed text, or null.
  function pcKey(event) {
    if (event.altKey || event.metaKey) return null;
    if (event.key in kScanCodes) return kExtendedKey + kScanCodes[event.key];
    if (event.key in kNamedKeys) return kNamedKeys[event.key];
    if (event.ctrlKey) {
      if (!/^[a-zA-Z]$/.test(event.key) || /^[cvCV]$/.test(event.key)) return null;
      return event.key.toUpperCase().charCodeAt(0) & 31;
    }
    return [...event.key].length === 1 ? event.key : null;
  }

  function onKeyDown(event) {
    if (!running || event.isComposing) return;
    const key = pcKey(event);
    if (key === null) return;
    event.preventDefault();
    stats.lastKeyAt = performance.now();
    if (typeof key === 'string') pushText(key);
    else pushKey(key);
    wake();
  }

  // On-screen keyboards send text and edits rather than key events.
  function onBeforeInput(event) {
    if (!running) return;
    event.preventDefault();
    if (event.inputType === 'deleteContentBackward') pushKey(8);
    else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') pushKey(13);
    else if (event.data) pushText(event.data);
    else return;
    stats.lastKeyAt = performance.now();
    wake();
  }

  function onPaste(event) {
    if (!running) return;
    event.preventDefault();
    pushText(event.clipboardData.getData('text/plain'));
    wake();
  }

  function bell() {
    try {
      const audio = bell.audio || (bell.audio = new AudioContext());
      const tone = audio.createOscillator();
      tone.frequency.value = 800;
      tone.connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.1);
    } catch (e) {
      // No sound here: the key is refused all the same.
    }
  }

  function ended(status, text) {
    running = false;
    cursor.on = false;
    drawCursor();
    endingStatus.textContent = 'mathsol ended with status ' + status + '.';
    endingText.textContent = text.trim();
    runAgainButton.hidden = false;
    ending.hidden = false;
    layOut();
    document.body.dataset.state = 'ended';
    runAgainButton.focus();
  }

  function runAgain() {
    return new Promise((resolve) => { againWaiter = resolve; });
  }

  function onRunAgain() {
    if (!againWaiter) return;
    ending.hidden = true;
    layOut();
    running = true;
    document.body.dataset.state = 'running';
    touchKeys.focus({ preventScroll: true });
    const waiter = againWaiter;
    againWaiter = null;
    waiter();
  }

  function failed(why) {
    running = false;
    endingStatus.textContent = 'mathsol cannot run: ' + why;
    endingText.textContent = '';
    runAgainButton.hidden = true;
    ending.hidden = false;
    layOut();
    document.body.dataset.state = 'failed';
  }

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('paste', onPaste);
  window.addEventListener('resize', layOut);
  touchKeys.addEventListener('beforeinput', onBeforeInput);
  canvas.addEventListener('pointerdown', () => touchKeys.focus({ preventScroll: true }));
  runAgainButton.addEventListener('click', onRunAgain);
  setInterval(() => {
    cursor.on = running && !cursor.on;
    drawCursor();
  }, kBlinkMs);
  Module.onAbort = (what) => failed(String(what));
  document.body.dataset.state = 'running';
  layOut();
  touchKeys.focus({ preventScroll: true });

  return {
    present, bell, ended, runAgain, failed, stats,
    keyPushed: () => new Promise((resolve) => { keyWaiter = resolve; }),
  };
})();
