// The page's side of the worker's protocol: call(method, ...args) answers a
// promise. latest(channel, ...) answers only when no newer call was made on
// the same channel meanwhile, so a run overtaken by newer typing is not shown.
export class EngineClient {
  constructor(url) {
    this.worker = new Worker(url, { type: 'module' });
    this.waiting = new Map();
    this.nextId = 1;
    this.channels = new Map();
    this.worker.onmessage = ({ data }) => {
      const settle = this.waiting.get(data.id);
      this.waiting.delete(data.id);
      if ('error' in data) settle.reject(new Error(data.error));
      else settle.resolve(data.value);
    };
  }

  call(method, ...args) {
    const id = this.nextId++;
    this.worker.postMessage({ id, method, args });
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  // Like call, but resolves to undefined when the channel was called again or
  // overtaken (overtake) before the answer came.
  async latest(channel, method, ...args) {
    const ticket = this.overtake(channel);
    const value = await this.call(method, ...args);
    return this.channels.get(channel) === ticket ? value : undefined;
  }

  overtake(channel) {
    const ticket = (this.channels.get(channel) || 0) + 1;
    this.channels.set(channel, ticket);
    return ticket;
  }
}
