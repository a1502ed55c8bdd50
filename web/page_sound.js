// The bell: one soft 800 Hz tone at a time with a short rise and fall, none while
// one still sounds, none while sound is off. Whether sound is on is remembered
// across visits where the browser lets the page store it.
var mathsolSound = (function () {
  'use strict';
  const kStoreKey = 'mathsol.sound';
  const kTone = 800, kGain = 0.1, kRiseSeconds = 0.005, kBellSeconds = 0.12;

  let audio = null;
  let quietUntil = 0;  // when the last bell has died away, in performance.now() time
  let on = readSetting();

  function readSetting() {
    try {
      return localStorage.getItem(kStoreKey) !== 'off';
    } catch (e) {
      return true;  // no storage here (a private window, a strict setting)
    }
  }

  function setOn(value) {
    on = value;
    try {
      localStorage.setItem(kStoreKey, on ? 'on' : 'off');
    } catch (e) {
      // not remembered; it still holds for this visit
    }
  }

  /// Rings once unless a bell still sounds; returns whether it rang.
  function bell() {
    if (!on) return false;
    try {
      // The page's clock, not the audio one, which stands still while the
      // browser holds the sound back (no gesture yet).
      if (performance.now() < quietUntil) return false;
      quietUntil = performance.now() + kBellSeconds * 1000;
      audio = audio || new AudioContext();
      if (audio.state === 'suspended') audio.resume();
      const now = audio.currentTime;
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = kTone;
      gain.gain.setValueAtTime(0, now);
      gain.gain.linearRampToValueAtTime(kGain, now + kRiseSeconds);
      gain.gain.exponentialRampToValueAtTime(0.001, now + kBellSeconds);
      tone.connect(gain).connect(audio.destination);
      tone.start(now);
      tone.stop(now + kBellSeconds);
      return true;
    } catch (e) {
      return false;  // no sound here: the key is refused all the same
    }
  }

  return { bell, isOn: () => on, setOn };
})();
