// A pane's update once a run of changes has paused, so typing is answered
// when it stops rather than key by key. While the pane is closed, or not yet
// made, nothing is asked for: opening it updates it.
const kPauseMs = 200;

export class PausedUpdate {
  // `pane` gives the pane's element, or nothing before it is made.
  constructor(pane, update) {
    this.pane = pane;
    this.update = update;
    this.timer = 0;
  }

  // Asks for the update `delay` ms after the last call; 0 for a change the
  // user did not type, such as new draws.
  soon(delay = kPauseMs) {
    const pane = this.pane();
    if (!pane || pane.hidden) return;
    clearTimeout(this.timer);
    this.timer = setTimeout(this.update, delay);
  }

  // For an update made now: the one asked for is no longer needed.
  cancel() {
    clearTimeout(this.timer);
  }
}
