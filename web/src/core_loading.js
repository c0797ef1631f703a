// The core's WebAssembly is held in the page once, in base64, in a data block beside the core's
// module, not as a string inside the module's source that the script engine would have to parse.
// It is compiled once; the page and each worker make their own instance of it. (Not compressed:
// unpacking it needs DecompressionStream, which iPads before iPadOS 16.4 lack.)

// Browsers without Uint8Array.fromBase64 take the longer way through a string.
function bytesOfBase64(base64) {
    if (Uint8Array.fromBase64)
        return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

let compiledCore = null;

// The core's compiled WebAssembly (a promise of a WebAssembly.Module), to be handed to workers.
export function coreWasm() {
    if (!compiledCore) {
        compiledCore = WebAssembly.compile(
            bytesOfBase64(document.getElementById("core-wasm").textContent));
    }
    return compiledCore;
}

// The core's module with an instance of `wasm`, a compiled WebAssembly.Module: in the page, and
// in a worker made from the core module's source and this function's.
export function instantiatedCore(wasm) {
    return new Promise((resolve, reject) => {
        ZygoraCore({
            instantiateWasm(imports, receiveInstance) {
                WebAssembly.instantiate(wasm, imports).then(receiveInstance, reject);
                return {};
            },
        }).then(resolve, reject);
    });
}
