// The page's side of the web face (web/page_face.cpp), after page_keys.js,
// page_feed.js, page_screen.js, page_log.js, page_sound.js and page_controls.js:
// where keys and text come from, what the program's waits, bells and ending do
// in the page.
//
// Keys come from key events (page_keys.js) while the focus is on the screen's
// field; text that a key event does not carry comes as the field's input:
// committed text only (typed with an on-screen keyboard, or an IME's or a
// predictive keyboard's composition once it ends), the field emptied after each.
// Pasted text comes as typed keys. A click or a tap on the screen or its margin
// puts the focus on the field, from the tap itself, so that a phone shows its
// keyboard; a click elsewhere does not leave the focus on nothing.
var mathsolPage = (function () {
  'use strict';
  const kEnter = 13, kBackspace = 8;
  // After the end, keys on "Run again" are ignored for a while: the key that
  // ended the program, pressed once more, must not wipe its last screen.
  const kEndingSettleMs = 500;

  const area = document.getElementById('screen-area');
  const field = document.getElementById('touch-keys');
  const hint = document.getElementById('hint');
  const ending = document.getElementById('ending');
  const endingStatus = document.getElementById('ending-status');
  const endingText = document.getElementById('ending-text');
  const runAgainButton = document.getElementById('run-again');

  let ready = false;       // keys before the program runs are dropped
  let running = true;
  let keyWaiter = null;    // resolves the program's wait for a key
  let againWaiter = null;  // resolves the wait for "Run again"
  let endedAt = 0;
  let batchHanded = false;
  let pasting = false;       // pasted text is being handed over or read
  let rangThisPaste = false;
  // For the benchmark and the tests: when things happened, in performance.now() time.
  const stats = { frames: 0, firstFrameAt: 0, lastKeyAt: 0, lastPresentAt: 0, bells: 0,
    scriptAt: performance.now(), compiledAt: 0, runtimeAt: 0 };
  const nextTurn = new MessageChannel();
  let onNextTurn = null;
  nextTurn.port1.onmessage = () => onNextTurn && onNextTurn();

  // The WebAssembly from the bytes inside the script: no fetch of a data: URL,
  // which a strict content security policy refuses with an error.
  Module.instantiateWasm = (imports, receive) => {
    WebAssembly.instantiate(getBinary(wasmBinaryFile), imports)
      .then((result) => {
        stats.compiledAt = performance.now();
        receive(result.instance, result.module);
      })
      .catch((why) => failed(String(why)));
    return {};
  };
  Module.onRuntimeInitialized = () => {
    ready = true;
    stats.runtimeAt = performance.now();
  };
  Module.onAbort = (what) => failed(String(what));

  const program = {
    key: (key) => Module._mathsol_push_key(key),
    char: (code) => Module._mathsol_push_char(code),
  };

  /// The program waits for a key: the next batch of held keys, else the next key.
  function keyPushed() {
    if (batchHanded) mathsolFeed.batchUsed();
    batchHanded = false;
    if (mathsolFeed.empty()) {
      pasting = rangThisPaste = false;
      return new Promise((resolve) => { keyWaiter = resolve; });
    }
    // The event loop gets its turn between batches, so the page still answers.
    return new Promise((resolve) => {
      onNextTurn = () => {
        onNextTurn = null;
        handBatch();
        resolve();
      };
      nextTurn.port2.postMessage(0);
    });
  }

  function handBatch() {
    if (!ready || !running) {
      mathsolFeed.clear();
      return;
    }
    batchHanded = mathsolFeed.handOver(program) > 0;
  }

  function deliver() {
    stats.lastKeyAt = performance.now();
    const waiter = keyWaiter;
    if (!waiter) return;
    keyWaiter = null;
    handBatch();
    waiter();
  }

  function pushKey(key) {
    mathsolFeed.pushKey(key);
    deliver();
  }

  function pushText(text) {
    pasting = pasting || text.length > 1;
    mathsolFeed.pushText(text);
    deliver();
  }

  function present(rgba, width, height, row, column, text) {
    mathsolScreen.show(rgba, width, height, row, column);
    if (rgba && !stats.frames++) stats.firstFrameAt = performance.now();
    mathsolLog.update(text);
    stats.lastPresentAt = performance.now();
  }

  function bell() {
    // A paste that overfills a line rings once, not once a key.
    if (rangThisPaste) return;
    if (!mathsolSound.bell()) return;
    ++stats.bells;
    rangThisPaste = pasting;
  }

  function showEnding(status, text, againText) {
    running = false;
    endedAt = performance.now();
    mathsolFeed.clear();
    mathsolScreen.hideCursor();
    endingStatus.textContent = status;
    endingText.textContent = text;
    runAgainButton.textContent = againText;
    hint.hidden = true;
    ending.hidden = false;
    mathsolLog.tell(text ? `${status} ${text}` : status);
    runAgainButton.focus();
  }

  function ended(status, text) {
    showEnding(`mathsol ended with status ${status}.`, text.trim(), 'Run again');
    document.body.dataset.state = 'ended';
  }

  function runAgain() {
    return new Promise((resolve) => { againWaiter = resolve; });
  }

  // A failure of the page itself (out of memory, no WebAssembly): the program
  // cannot go on, so running it again is loading the page again.
  function failed(why) {
    if (document.body.dataset.state === 'failed') return;
    showEnding(`mathsol stopped: ${describeFailure(why)}`, '', 'Run again');
    againWaiter = () => location.reload();
    document.body.dataset.state = 'failed';
  }

  function describeFailure(why) {
    if (/OOM|memory|bad_alloc/i.test(why)) return 'the browser has no more memory to give it.';
    return why;
  }

  // The type of a C++ exception that left the program: the runtime throws the
  // exception's address, and its ExceptionInfo gives the type information,
  // whose second word is the mangled name ("St9bad_alloc").
  function exceptionType(address) {
    try {
      const typeInfo = new ExceptionInfo(address).get_type();
      return UTF8ToString(HEAPU32[(typeInfo + 4) >> 2]);
    } catch (e) {
      return '';
    }
  }

  // Whatever escapes the program while it runs (a C++ exception it did not
  // catch, such as memory running out where it has no way around that, thrown
  // out of a wait's resumption) has stopped it: the page says so.
  function onUncaught(event) {
    if (document.body.dataset.state !== 'running') return;
    const error = event.error ?? event.reason;
    if (typeof error === 'number') failed(exceptionType(error) || 'an exception it did not catch');
    else failed(String(error && error.message || error));
  }

  function onRunAgain(event) {
    // A click from the keyboard (Enter or Space on the button) too soon after the end.
    if (event.detail === 0 && performance.now() - endedAt < kEndingSettleMs) return;
    if (!againWaiter) return;
    ending.hidden = true;
    hint.hidden = false;
    running = true;
    mathsolLog.restart();
    document.body.dataset.state = 'running';
    focusField();
    const waiter = againWaiter;
    againWaiter = null;
    waiter();
  }

  function onRunAgainKey(event) {
    if (event.repeat || performance.now() - endedAt < kEndingSettleMs) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  function focusField() { field.focus({ preventScroll: true }); }

  // Where the focus is, whether keys are the program's.
  function keysAreProgram() {
    const focused = document.activeElement;
    return running && !mathsolControls.helpOpen() &&
      (focused === field || focused === document.body || focused === null);
  }

  function onKeyDown(event) {
    if (!keysAreProgram() || event.isComposing || event.keyCode === 229) return;
    if (mathsolKeys.isLeaveKey(event)) {
      event.preventDefault();
      mathsolControls.focusFirst();
      return;
    }
    if (mathsolKeys.isBrowserKey(event)) return;
    const key = mathsolKeys.pcKey(event);
    if (key === null) return;
    event.preventDefault();
    if (document.activeElement !== field) focusField();
    if (typeof key === 'string') pushText(key);
    else pushKey(key);
  }

  // Text and edits that came without a key event of their own (on-screen
  // keyboards); a composition's updates wait for its end.
  function onBeforeInput(event) {
    if (event.inputType === 'insertCompositionText' || event.isComposing) return;
    event.preventDefault();
    if (!running) return;
    if (event.inputType === 'deleteContentBackward') pushKey(kBackspace);
    else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') pushKey(kEnter);
    else if (event.inputType.startsWith('insert') && event.data) pushText(event.data);
  }

  function onCompositionEnd(event) {
    if (running && event.data) pushText(event.data);
    setTimeout(() => { field.value = ''; }, 0);
  }

  function onInput(event) {
    if (!event.isComposing) field.value = '';
  }

  function onPaste(event) {
    if (!keysAreProgram()) return;
    event.preventDefault();
    pushText(event.clipboardData.getData('text/plain'));
  }

  // A tap focuses the field from the tap itself (a phone shows its keyboard for a
  // focus from a user's gesture), and the tap's mousedown must not take it away.
  function onScreenPointer(event) {
    if (event.type === 'mousedown') {
      event.preventDefault();
      return;
    }
    if (document.activeElement === field && event.pointerType === 'touch') field.blur();
    focusField();
  }

  // The focus left for nothing (a click on the page's background): back to the field.
  function onFieldBlur() {
    setTimeout(() => {
      const focused = document.activeElement;
      if (running && (focused === document.body || focused === null) && !mathsolControls.helpOpen())
        focusField();
    }, 0);
  }

  window.addEventListener('error', onUncaught);
  window.addEventListener('unhandledrejection', onUncaught);
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('paste', onPaste);
  field.addEventListener('beforeinput', onBeforeInput);
  field.addEventListener('compositionend', onCompositionEnd);
  field.addEventListener('input', onInput);
  field.addEventListener('blur', onFieldBlur);
  area.addEventListener('mousedown', onScreenPointer);
  area.addEventListener('click', onScreenPointer);
  document.getElementById('bar').addEventListener('mousedown', (event) => {
    if (event.target === event.currentTarget) event.preventDefault();
  });
  runAgainButton.addEventListener('keydown', onRunAgainKey);
  runAgainButton.addEventListener('click', onRunAgain);
  mathsolControls.start(focusField);
  document.body.classList.add('scripted');
  document.body.dataset.state = 'running';
  mathsolScreen.layOut();
  focusField();

  return { present, bell, ended, runAgain, failed, stats, keyPushed };
})();
