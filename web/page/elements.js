// The panes' elements, made as the page makes them everywhere: a button never
// submits, and text is set as text, never as HTML.
export function element(tag, text, className) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  if (tag === 'button') made.type = 'button';
  return made;
}

// A label holding its caption and control, so a click on either reaches the control.
export function labelled(caption, control) {
  const label = element('label');
  label.append(caption, control);
  return label;
}
