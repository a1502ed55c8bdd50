// The page's buttons below the screen: "Copy text" (the screen's rows to the
// clipboard), "Full screen", "Sound on"/"Sound off", and "Help". A button used
// with the mouse or a tap gives the focus back to the screen afterwards; one
// used from the keyboard keeps it, so that Tab goes on among the buttons.
var mathsolControls = (function () {
  'use strict';
  const copyButton = document.getElementById('copy-text');
  const fullScreenButton = document.getElementById('full-screen');
  const soundButton = document.getElementById('sound');
  const helpButton = document.getElementById('help-button');
  const help = document.getElementById('help');
  const notice = document.getElementById('notice');

  let backToScreen = () => {};

  function tellNotice(text) {
    notice.textContent = '';
    notice.textContent = text;
  }

  async function copyText() {
    const text = mathsolLog.rowsText();
    try {
      await navigator.clipboard.writeText(text);
    } catch (e) {
      if (!copyThroughSelection(text)) {
        tellNotice('The browser did not let the page copy.');
        return;
      }
    }
    tellNotice('The screen\'s text is copied.');
  }

  // Where the clipboard interface is refused (an older browser, a page from disk).
  function copyThroughSelection(text) {
    const field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('aria-hidden', 'true');
    field.className = 'for-screen-readers';
    document.body.appendChild(field);
    field.select();
    const copied = document.execCommand('copy');
    field.remove();
    return copied;
  }

  function toggleFullScreen() {
    const page = document.documentElement;
    if (!document.fullscreenElement && !page.requestFullscreen) {
      tellNotice('This browser has no full screen for pages.');
      return;
    }
    const request = document.fullscreenElement ? document.exitFullscreen() : page.requestFullscreen();
    request.catch(() => tellNotice('The browser refused full screen.'));
  }

  function showFullScreenState() {
    fullScreenButton.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  }

  function showSound() {
    const on = mathsolSound.isOn();
    soundButton.textContent = on ? 'Sound on' : 'Sound off';
    soundButton.setAttribute('aria-pressed', String(on));
  }

  function toggleSound() {
    mathsolSound.setOn(!mathsolSound.isOn());
    showSound();
  }

  /// A click handler that, for a pointer's click, gives the focus back to the screen.
  function acting(action) {
    return (event) => {
      action();
      if (event.detail > 0) backToScreen();
    };
  }

  function start(focusScreen) {
    backToScreen = focusScreen;
    copyButton.addEventListener('click', acting(copyText));
    fullScreenButton.addEventListener('click', acting(toggleFullScreen));
    soundButton.addEventListener('click', acting(toggleSound));
    let helpByPointer = false;
    helpButton.addEventListener('click', (event) => {
      helpByPointer = event.detail > 0;
      help.showModal();
    });
    // Closed, the help gives the focus back where it came from: the Help button
    // for the keyboard (as the dialog does), the screen for a pointer.
    help.addEventListener('close', () => { if (helpByPointer) backToScreen(); });
    document.addEventListener('fullscreenchange', showFullScreenState);
    showSound();
  }

  /// The first button, where the leave key puts the focus.
  function focusFirst() { copyButton.focus(); }

  return { start, focusFirst, helpOpen: () => help.open };
})();
