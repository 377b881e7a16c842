// Lays a window's form out from its table, the rows the desktop builds its
// widgets from: native elements at the rows' geometry (a fieldset for a group
// box, a label for a caption, a text area for a list), each box named by its
// caption. Narrow screens re-flow the same elements with CSS. Which rows are
// boxes, of one line or several, read-only or not, comes with each row.

// The table's texts break lines with "\r\n".
const shown = (text) => text.replace(/\r\n/g, '\n');

function makeElement(row, limits) {
  switch (row.kind) {
    case 'groupBox': {
      const fieldset = document.createElement('fieldset');
      const legend = document.createElement('legend');
      legend.textContent = row.text;
      fieldset.append(legend);
      return fieldset;
    }
    case 'label': {
      const label = document.createElement('span');
      label.textContent = shown(row.text);
      // A fixed caption; a label without text shows a count later.
      if (row.text) label.dataset.caption = '';
      return label;
    }
    case 'columnCaption': {
      // Two words over two boxes side by side: each word over its own box,
      // as the desktop's spaces place them.
      const caption = document.createElement('span');
      caption.className = 'column-caption';
      caption.setAttribute('aria-hidden', 'true');
      caption.dataset.caption = '';
      for (const word of row.text.split(/\s+/)) {
        const part = document.createElement('span');
        part.textContent = word;
        caption.append(part);
      }
      return caption;
    }
    case 'button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = row.text;
      return button;
    }
    default: {
      const box = document.createElement(row.multiLine ? 'textarea' : 'input');
      if (box.tagName === 'INPUT') box.type = 'text';
      box.spellcheck = false;
      box.autocomplete = 'off';
      if (row.readOnly) box.readOnly = true;
      if (row.kind === 'digitBox') {
        box.inputMode = 'numeric';
        box.maxLength = limits.digitCharacters;
      }
      return box;
    }
  }
}

// Builds the rows of `form` into `container`; answers the elements by the
// rows' names. `prefix` keeps ids unique when several forms share the page.
export function layOutForm(container, form, prefix, limits) {
  const elements = new Map();
  const rowsByName = new Map();
  const surface = document.createElement('div');
  surface.className = 'form';
  surface.style.setProperty('--form-width', `${form.width}px`);
  surface.style.setProperty('--form-height', `${form.height}px`);
  for (const row of form.rows) {
    const element = makeElement(row, limits);
    element.id = `${prefix}-${row.name}`;
    element.dataset.name = row.name;
    element.dataset.kind = row.kind;
    element.classList.add('placed');
    element.style.left = `${row.x}px`;
    element.style.top = `${row.y}px`;
    element.style.width = `${row.width}px`;
    element.style.height = `${row.height}px`;
    const parent = row.parent ? elements.get(row.parent) : surface;
    if (row.box) {
      element.dataset.doubleClick = row.doubleClick;
      nameBox(element, row, parent, rowsByName, elements);
    }
    parent.append(element);
    elements.set(row.name, element);
    rowsByName.set(row.name, row);
  }
  container.replaceChildren(surface);
  return elements;
}

// A box is named by the caption beside it when the form has one with the
// same words, by the caption of its group when it is the group's result, and
// otherwise by its accessible name; narrow screens show that name above it.
function nameBox(box, row, parent, rowsByName, elements) {
  const caption = [...rowsByName.values()].find(
    (other) => other.kind === 'label' && other.parent === row.parent && other.text === row.accessibleName);
  if (caption) {
    const span = elements.get(caption.name);
    const label = document.createElement('label');
    label.htmlFor = box.id;
    label.textContent = span.textContent;
    label.id = span.id;
    label.className = span.className;
    label.style.cssText = span.style.cssText;
    Object.assign(label.dataset, span.dataset);
    delete label.dataset.caption;
    span.replaceWith(label);
    elements.set(caption.name, label);
    return;
  }
  if (row.kind === 'resultBox' || row.kind === 'toolResultBox') {
    const legend = parent.querySelector(':scope > legend');
    if (legend) {
      legend.id = `${box.id}-legend`;
      box.setAttribute('aria-labelledby', legend.id);
      return;
    }
  }
  if (row.accessibleName) {
    box.setAttribute('aria-label', row.accessibleName);
    const flowCaption = document.createElement('span');
    flowCaption.className = 'flow-caption';
    flowCaption.setAttribute('aria-hidden', 'true');
    flowCaption.textContent = row.accessibleName;
    parent.append(flowCaption);
  }
}

// Scales the form to the width of its container on wide screens.
export function scaleToWidth(container) {
  const surface = container.querySelector('.form');
  if (!surface) return;
  const width = parseFloat(surface.style.getPropertyValue('--form-width'));
  const scale = container.clientWidth / width;
  container.style.setProperty('--scale', String(scale));
}
