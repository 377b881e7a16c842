// Texts as the engine reads them from a box. A browser's text area holds "\n"
// for every line break; the desktop's multi-line boxes read each line break
// (and U+2028, U+2029) as "\r\n", and the engine and scheme files take that.
const kLineBreak = /\r\n|[\r\n\u2028\u2029]/g;

export function asEngineReads(text) {
  return text.replace(kLineBreak, '\r\n');
}

export function asBoxShows(text) {
  return text.replace(/\r\n/g, '\n');
}
