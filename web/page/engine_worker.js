// The engine in its own thread, so a long run never freezes the page. A
// message {id, method, args} calls one function of the engine module; the
// answer {id, value} or {id, error} goes back with the same id.
import loadEngine from './numshrink_engine.mjs';

const engine = loadEngine();

self.onmessage = async ({ data: { id, method, args } }) => {
  try {
    const module = await engine;
    self.postMessage({ id, value: module[method](...args) });
  } catch (error) {
    self.postMessage({ id, error: String(error && error.message ? error.message : error) });
  }
};
