// The page's side of the worker's protocol: call(method, ...args) answers a
// promise. latest(channel, ...) answers only when no newer call was made on
// the same channel meanwhile, so a run overtaken by newer typing is not shown;
// and a channel has one call at a time in the worker: a call made while one
// is under way waits, and is dropped when a newer one comes, so stale work
// (a pane following every change of a million-line base) never queues.
// A worker that cannot start (its module or the engine did not load) fails
// every call, those waiting and those to come, with the reason.
export class EngineClient {
  constructor(url) {
    // A browser without module workers reads no `type` and would load the
    // worker as a classic script, which cannot import the engine.
    let readsType = false;
    this.worker = new Worker(url, { get type() { readsType = true; return 'module'; } });
    if (!readsType) {
      this.worker.terminate();
      throw new EngineFailure('这个浏览器不支持模块式 Web Worker（module worker），无法运行缩水引擎。请用较新的浏览器打开。');
    }
    this.waiting = new Map();
    this.nextId = 1;
    this.channels = new Map();
    this.underWay = new Map();
    this.failure = null;
    this.worker.onmessage = ({ data }) => {
      const settle = this.waiting.get(data.id);
      this.waiting.delete(data.id);
      if ('error' in data) settle.reject(new Error(data.error));
      else settle.resolve(data.value);
    };
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.fail(engineNotLoaded(event.message));
    };
  }

  fail(failure) {
    this.failure = failure;
    for (const { reject } of this.waiting.values()) reject(failure);
    this.waiting.clear();
  }

  call(method, ...args) {
    if (this.failure) return Promise.reject(this.failure);
    const id = this.nextId++;
    this.worker.postMessage({ id, method, args });
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  // Like call, but resolves to undefined when the channel was called again or
  // overtaken (overtake) before the answer came.
  async latest(channel, method, ...args) {
    const ticket = this.overtake(channel);
    while (this.underWay.has(channel)) {
      await this.underWay.get(channel);
      if (this.channels.get(channel) !== ticket) return undefined;
    }
    const answer = this.call(method, ...args);
    const done = answer.then(() => {}, () => {}).then(() => this.underWay.delete(channel));
    this.underWay.set(channel, done);
    const value = await answer;
    return this.channels.get(channel) === ticket ? value : undefined;
  }

  overtake(channel) {
    const ticket = (this.channels.get(channel) || 0) + 1;
    this.channels.set(channel, ticket);
    return ticket;
  }
}

// Why the engine cannot be used at all, as the user is told it.
export class EngineFailure extends Error {}

// The engine's module did not load, for `reason` when one is known.
export function engineNotLoaded(reason) {
  return new EngineFailure(`缩水引擎没有载入${reason ? `（${reason}）` : ''}。请检查网络后刷新页面。`);
}
