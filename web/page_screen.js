// The PC's screen on the canvas: the picture the program's side draws (640x400
// in text mode, 640x480 in graphics mode), the blinking cursor over it, and the
// size it is shown at.
//
// Every PC pixel is a square of whole device pixels while such a screen fills
// at least kLeastWholeStepFill of what would fit (1920x1080 shows the text
// screen at 1280x800; 1280x800 at twice the density, less the bar's room, at
// 1920x1200 device pixels). Where no whole step fills that well (a phone, a
// small window), the picture is drawn a whole step larger than it is shown and
// the browser shrinks it smoothly: every stem and row then comes out alike,
// never some one device pixel and others two. The room is the visual viewport
// less the bar, so that an on-screen keyboard never covers the screen.
var mathsolScreen = (function () {
  'use strict';
  // The PC's cursor: an underline on scan lines 13 and 14 of the 16 in a cell,
  // in the text's light grey, blinking about every 16 frames of its 70 Hz display.
  const kCursorTop = 13, kCursorRows = 2, kCursorColour = '#aaaaaa', kBlinkMs = 229;
  const kCellWidth = 8, kCellHeight = 16;
  const kLeastWholeStepFill = 0.7;

  const area = document.getElementById('screen-area');
  const bar = document.getElementById('bar');
  const canvas = document.getElementById('canvas');
  const shown = canvas.getContext('2d');
  // The picture at the PC's size; the canvas shows it, scaled by a whole step.
  const picture = document.createElement('canvas');
  const drawn = picture.getContext('2d');
  const steadyCursor = matchMedia('(prefers-reduced-motion: reduce)');

  let image = null;  // the program's picture, without the cursor
  let upscale = 1;   // canvas pixels per PC pixel
  const cursor = { row: -1, column: -1, on: true, shown: false };
  let blinkTimer = 0;

  function room() {
    const view = window.visualViewport;
    const left = view ? view.offsetLeft : 0, top = view ? view.offsetTop : 0;
    const width = view ? view.width : innerWidth, height = view ? view.height : innerHeight;
    return { left, top, width, height: Math.max(0, height - bar.offsetHeight) };
  }

  function layOut() {
    const space = room();
    area.style.left = space.left + 'px';
    area.style.top = space.top + 'px';
    area.style.width = space.width + 'px';
    area.style.height = space.height + 'px';
    area.style.right = area.style.bottom = 'auto';
    bar.style.left = space.left + 'px';
    bar.style.width = space.width + 'px';
    bar.style.top = space.top + space.height + 'px';
    bar.style.right = bar.style.bottom = 'auto';
    const ratio = window.devicePixelRatio || 1;
    const fitted = Math.min(space.width / picture.width, space.height / picture.height) * ratio;
    const step = Math.floor(fitted);
    const whole = step >= 1 && step >= kLeastWholeStepFill * fitted;
    const scale = whole ? step : fitted;  // device pixels per PC pixel
    canvas.style.width = picture.width * scale / ratio + 'px';
    canvas.style.height = picture.height * scale / ratio + 'px';
    canvas.classList.toggle('smooth', !whole);
    setUpscale(whole ? 1 : Math.max(1, Math.ceil(fitted)));
  }

  function setUpscale(factor) {
    if (factor === upscale && canvas.width === picture.width * factor &&
        canvas.height === picture.height * factor) return;
    upscale = factor;
    canvas.width = picture.width * factor;
    canvas.height = picture.height * factor;
    copyToCanvas(0, 0, picture.width, picture.height);
  }

  function copyToCanvas(x, y, width, height) {
    shown.imageSmoothingEnabled = false;
    shown.drawImage(picture, x, y, width, height,
      x * upscale, y * upscale, width * upscale, height * upscale);
  }

  function drawCell() {
    if (!image || cursor.row < 0) return;
    const x = cursor.column * kCellWidth, y = cursor.row * kCellHeight;
    drawn.putImageData(image, 0, 0, x, y, kCellWidth, kCellHeight);
    cursor.shown = cursor.on;
    if (cursor.on) {
      drawn.fillStyle = kCursorColour;
      drawn.fillRect(x, y + kCursorTop, kCellWidth, kCursorRows);
    }
    copyToCanvas(x, y, kCellWidth, kCellHeight);
  }

  function eraseCursor() {
    if (!cursor.shown) return;
    cursor.on = false;
    drawCell();
  }

  /// Shows the program's picture (null: unchanged) and its cursor (row -1: none).
  function show(rgba, width, height, row, column) {
    eraseCursor();
    if (rgba) {
      const resized = picture.width !== width || picture.height !== height;
      if (resized) {
        picture.width = width;
        picture.height = height;
      }
      // One picture's worth of memory, used again for every frame of that size.
      if (!image || image.width !== width || image.height !== height) image = new ImageData(width, height);
      image.data.set(rgba);
      drawn.putImageData(image, 0, 0);
      if (resized) layOut();
      copyToCanvas(0, 0, width, height);
    }
    cursor.row = row;
    cursor.column = column;
    cursor.on = row >= 0;
    drawCell();
    restartBlink();
  }

  /// Steady under reduced motion, blinking otherwise; no timer while no cursor shows.
  function restartBlink() {
    clearInterval(blinkTimer);
    blinkTimer = 0;
    if (cursor.row < 0 || steadyCursor.matches) return;
    blinkTimer = setInterval(() => {
      cursor.on = !cursor.on;
      drawCell();
    }, kBlinkMs);
  }

  /// The program has ended: no cursor.
  function hideCursor() {
    eraseCursor();
    cursor.row = -1;
    restartBlink();
  }

  /// The cell rectangle of the cursor in page coordinates, or null.
  function cursorBox() {
    if (cursor.row < 0) return null;
    const box = canvas.getBoundingClientRect();
    const sx = box.width / picture.width, sy = box.height / picture.height;
    return { x: box.left + cursor.column * kCellWidth * sx, y: box.top + cursor.row * kCellHeight * sy,
      width: kCellWidth * sx, height: kCellHeight * sy };
  }

  picture.width = canvas.width;
  picture.height = canvas.height;
  steadyCursor.addEventListener('change', () => {
    cursor.on = cursor.row >= 0;
    drawCell();
    restartBlink();
  });
  window.addEventListener('resize', layOut);
  if (window.visualViewport) {
    visualViewport.addEventListener('resize', layOut);
    visualViewport.addEventListener('scroll', layOut);
  }

  return { show, hideCursor, layOut, cursorBox };
})();
