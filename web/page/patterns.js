// A pattern of the engine's text tables with %1, %2 ... filled in order.
export function filled(pattern, ...values) {
  return pattern.replace(/%(\d)/g, (_, place) => String(values[place - 1]));
}
