// The keys the page holds for the program: typed keys and pasted text, in order,
// handed over a batch at a time whenever the program waits, so that the
// program's own key queue stays small however much is pasted, and the page gets
// its event loop back between batches. Pasted text stays one string here; a line
// break (CR, LF or CR LF) comes as Enter.
var mathsolFeed = (function () {
  'use strict';
  const kEnter = 13;
  // The batch grows or shrinks so that one takes about kBatchMs of the program's time.
  const kBatchMs = 25, kLeastBatch = 64, kMostBatch = 1 << 16;

  const items = [];  // PC keys (numbers) and texts ({ text, at })
  let batch = 1024;
  let batchStartedAt = 0;

  function pushKey(key) { items.push(key); }

  function pushText(text) {
    if (text.length) items.push({ text, at: 0 });
  }

  function clear() { items.length = 0; }

  function empty() { return items.length === 0; }

  // Hands over the next key of a text; false when the text is used up.
  function handTextKey(item, keys) {
    const text = item.text;
    if (item.at >= text.length) return false;
    const code = text.codePointAt(item.at);
    item.at += code > 0xffff ? 2 : 1;
    if (code === 13 || code === 10) {
      if (code === 13 && text.charCodeAt(item.at) === 10) ++item.at;
      keys.key(kEnter);
    } else {
      keys.char(code);
    }
    return true;
  }

  /// Hands a batch of keys to keys.key(pcKey) and keys.char(codePoint); returns how many.
  function handOver(keys) {
    batchStartedAt = performance.now();
    let handed = 0;
    while (handed < batch && items.length) {
      const item = items[0];
      if (typeof item === 'number') {
        keys.key(item);
        items.shift();
        ++handed;
      } else if (handTextKey(item, keys)) {
        ++handed;
      } else {
        items.shift();
      }
    }
    return handed;
  }

  /// The program has used the last batch: the next one is sized by how long it took.
  function batchUsed() {
    const took = performance.now() - batchStartedAt;
    if (took < kBatchMs / 2) batch = Math.min(kMostBatch, batch * 2);
    else if (took > kBatchMs * 2) batch = Math.max(kLeastBatch, batch >> 1);
  }

  return { pushKey, pushText, clear, empty, handOver, batchUsed };
})();
