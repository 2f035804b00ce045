// The program's WebAssembly, packed in the page: gzip-compressed, in base64,
// in the element #wasm; the browser's DecompressionStream unpacks it while it
// is compiled.

// Whether this browser can unpack the program.
function programCanStart() {
  return typeof DecompressionStream === 'function';
}

// The packed bytes of the element `packed`.
function packedBytes(packed) {
  const text = packed.textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// Emscripten's instantiateWasm: unpacks and compiles the program with
// `imports`, then hands `receive` the instance; `failed(reason)` otherwise.
function instantiateProgram(imports, receive, failed) {
  if (!programCanStart()) return {};
  // The page's first frame (the title drawn ahead) comes first (drawing.js).
  afterFirstFrame(() => unpackProgram(imports, receive, failed));
  return {};
}

function unpackProgram(imports, receive, failed) {
  const unpacked = new Blob([packedBytes(document.getElementById('wasm'))]).stream()
                       .pipeThrough(new DecompressionStream('gzip'));
  const compiled = WebAssembly.instantiateStreaming
                       ? WebAssembly.instantiateStreaming(
                             new Response(unpacked, {headers: {'Content-Type': 'application/wasm'}}), imports)
                       : new Response(unpacked).arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  compiled.then((result) => receive(result.instance, result.module), failed);
}
