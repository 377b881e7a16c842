// Starts the page: the engine's worker, the main window from the form table,
// the tool panes, 更多条件, schemes and the offline cache.
import { EngineClient } from './engine_client.js';
import { scaleToWidth } from './form_layout.js';
import { MainWindow } from './main_window.js';
import { MoreConditions } from './more_conditions.js';
import { Schemes } from './schemes.js';
import { StatisticsPane } from './statistics_pane.js';
import { ToolPanes } from './tool_panes.js';
import { ValueSetStore } from './value_set_store.js';

async function start() {
  const engine = new EngineClient(new URL('engine_worker.js', import.meta.url));
  const [forms, panels, clearedBoxes, limits] = await Promise.all([
    engine.call('forms'), engine.call('panels'), engine.call('clearedBoxes'), engine.call('boxLimits'),
  ]);
  const valueSets = new ValueSetStore(panels);
  const container = document.querySelector('#main-form');
  const tools = new ToolPanes({ engine, forms, limits });
  const main = new MainWindow({
    container, engine, form: forms.main, panels, valueSets, clearedBoxes, limits,
    openTool: (tool) => tools.show(tool),
  });
  const statistics = new StatisticsPane({ engine, main, panels, valueSets });
  new MoreConditions({
    engine, main, panels, valueSets, texts: forms.moreConditions,
    button: document.querySelector('[data-action="more-conditions"]'),
  });
  new Schemes(engine, main, statistics);
  document.querySelector('[data-action="statistics"]').addEventListener('click', () => statistics.show());
  const rescale = () => scaleToWidth(container);
  addEventListener('resize', rescale);
  rescale();
  container.setAttribute('aria-busy', 'false');
  document.documentElement.dataset.ready = '';
  performance.mark('numshrink-ready');
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js');
}

start();
