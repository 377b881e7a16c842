// Starts the page: the engine's worker, the main window from the form table,
// the tool panes, 更多条件, schemes and the offline cache.
import { EngineClient, EngineFailure, engineNotLoaded } from './engine_client.js';
import { scaleToWidth } from './form_layout.js';
import { countLinesWith } from './long_text.js';
import { MainWindow } from './main_window.js';
import { showEngineErrors } from './messages.js';
import { BacktestPanes } from './backtest_pane.js';
import { DrawStore } from './draws.js';
import { MoreConditions } from './more_conditions.js';
import { Schemes } from './schemes.js';
import { StatisticsPane } from './statistics_pane.js';
import { upgradeStorage } from './storage.js';
import { ToolPanes } from './tool_panes.js';
import { ValueSetStore } from './value_set_store.js';

async function start() {
  if (typeof WebAssembly !== 'object') {
    throw new EngineFailure('这个浏览器不支持 WebAssembly，无法运行缩水引擎。请用较新的浏览器打开。');
  }
  const engine = new EngineClient(new URL('engine_worker.js', import.meta.url));
  countLinesWith(engine);
  const [forms, panels, clearedBoxes, limits, drawLimits] = await Promise.all([
    engine.call('forms'), engine.call('panels'), engine.call('clearedBoxes'), engine.call('boxLimits'),
    engine.call('drawLimits'),
  ]);
  upgradeStorage();
  const valueSets = new ValueSetStore(panels);
  await valueSets.restore(engine, panels);
  const draws = new DrawStore(engine, forms.history, drawLimits);
  await draws.restore();
  const container = document.querySelector('#main-form');
  const tools = new ToolPanes({ engine, forms, limits });
  const main = new MainWindow({
    container, engine, form: forms.main, panels, valueSets, draws, clearedBoxes, limits,
    openTool: (tool) => tools.show(tool),
  });
  const statistics = new StatisticsPane({ engine, main, panels, valueSets, draws });
  const backtests = new BacktestPanes({
    engine, main, panels, draws, tolerances: statistics, texts: forms.history, limits: drawLimits,
  });
  new MoreConditions({
    engine, main, panels, valueSets, draws, texts: forms.moreConditions,
    button: document.querySelector('[data-action="more-conditions"]'),
  });
  new Schemes(engine, main, statistics, draws);
  showEngineErrors();
  document.querySelector('[data-action="statistics"]').addEventListener('click', () => statistics.show());
  document.querySelector('[data-action="backtest"]').addEventListener('click', () => backtests.show());
  const rescale = () => scaleToWidth(container);
  addEventListener('resize', rescale);
  rescale();
  container.setAttribute('aria-busy', 'false');
  document.documentElement.dataset.ready = '';
  performance.mark('numshrink-ready');
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js');
}

// Where "正在载入…" stood, what stopped the start, so the page never waits
// for ever on an engine that will not come.
function showStartFailure(error) {
  const container = document.querySelector('#main-form');
  const message = document.createElement('p');
  message.className = 'start-failure';
  message.setAttribute('role', 'alert');
  message.textContent = (error instanceof EngineFailure ? error : engineNotLoaded(error.message)).message;
  container.replaceChildren(message);
  container.setAttribute('aria-busy', 'false');
  // Nothing behind them works without the engine.
  for (const control of document.querySelectorAll('header button, header input, .panel-tabs button')) {
    control.disabled = true;
  }
}

start().catch(showStartFailure);
