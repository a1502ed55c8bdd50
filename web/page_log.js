// The screen as text in the page: the 25 rows (or, in graphics mode, the texts
// drawn), for reading at leisure and not live; and a live log that screen readers
// follow, told at each wait only what is new since the last one.
//
// What is new is found by comparing the rows with the last ones: the screen may
// have scrolled (the shift that keeps the most rows is taken), a row that grew
// tells its new end (a typed key tells itself), any other changed row tells its
// whole text, and rows only shortened (an erased key) tell nothing.
var mathsolLog = (function () {
  'use strict';
  const kLogEntries = 30;  // the log keeps the last ones

  const rowsElement = document.getElementById('screen-text');
  const logElement = document.getElementById('log');
  const rowElements = [];
  let lastRows = [];

  function showRows(rows) {
    while (rowElements.length < rows.length)
      rowElements.push(rowsElement.appendChild(document.createElement('div')));
    rowElements.forEach((element, i) => {
      const text = rows[i] ?? '';
      if (element.textContent !== text) element.textContent = text;
    });
  }

  /// How far the screen scrolled from before to now: the shift keeping most rows alike.
  function scrolledBy(before, now) {
    let best = 0, bestKept = -1;
    for (let shift = 0; shift < before.length; ++shift) {
      let kept = 0;
      for (let i = 0; i + shift < before.length && i < now.length; ++i)
        if (now[i] !== '' && now[i] === before[i + shift]) ++kept;
      if (kept > bestKept) {
        best = shift;
        bestKept = kept;
      }
    }
    return best;
  }

  /// The text of now that before did not have, row by row.
  function newText(before, now) {
    const shift = scrolledBy(before, now);
    const told = [];
    now.forEach((row, i) => {
      const old = before[i + shift] ?? '';
      if (row === old || old.startsWith(row)) return;
      told.push(row.startsWith(old) ? row.slice(old.length) : row);
    });
    return told.filter((text) => text.trim() !== '').join('\n');
  }

  function tell(text) {
    if (!text) return;
    const entry = document.createElement('p');
    entry.textContent = text;
    logElement.appendChild(entry);
    while (logElement.childElementCount > kLogEntries) logElement.firstElementChild.remove();
  }

  /// The screen's text at a wait: rows each ended by "\n".
  function update(text) {
    const rows = text.split('\n');
    rows.pop();
    showRows(rows);
    tell(newText(lastRows, rows));
    lastRows = rows;
  }

  /// A run starts anew: its first screen is all new.
  function restart() { lastRows = []; }

  /// The 25 rows as plain text, trailing empty rows left out.
  function rowsText() {
    const rows = [...lastRows];
    while (rows.length && rows.at(-1).trim() === '') rows.pop();
    return rows.join('\n') + '\n';
  }

  return { update, restart, tell, rowsText };
})();
