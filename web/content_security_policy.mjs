// The page's Content-Security-Policy: make_site.mjs writes it into
// index.html (a static host sends no header of its own) and serve.mjs sends
// it with every file. The engine runs as WebAssembly without eval.
export const kContentSecurityPolicy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; " +
  "worker-src 'self'; connect-src 'self'; style-src 'self'; img-src 'self'; manifest-src 'self'; " +
  "base-uri 'none'; form-action 'none'";
