// Starts Ploxen's module, forwards the page's events to it, and performs the DOM
// operations it asks for. Nothing is decided here: every text, check, conversion and step
// is the module's, compiled from the same C++ as the desktop programs.
'use strict';
(async () => {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    let module;
    const bytes = (pointer, length) => new Uint8Array(module.memory.buffer, pointer, length);
    const text = (pointer, length) => decoder.decode(bytes(pointer, length));
    const element = (pointer, length) => document.getElementById(text(pointer, length));
    // Hands a text to the module through its buffer; answers its length in bytes.
    const give = (value) => {
        const encoded = encoder.encode(value);
        bytes(module.ploxen_buffer(encoded.length), encoded.length).set(encoded);
        return encoded.length;
    };

    // The clipboard's requests settle in the order they were made, a read after the
    // writes before it; a refusal or a missing clipboard reads as no text.
    let clipboard = Promise.resolve();
    const dom = {
        set_text(id, idLength, value, length) { element(id, idLength).textContent = text(value, length); },
        value(id, idLength) { return give(element(id, idLength).value); },
        set_value(id, idLength, value, length) { element(id, idLength).value = text(value, length); },
        select_all(id, idLength) { element(id, idLength).select(); },
        selected_text(id, idLength) {
            const box = element(id, idLength);
            return give(box.value.slice(box.selectionStart, box.selectionEnd));
        },
        replace_selection(id, idLength, value, length) {
            const box = element(id, idLength);
            box.setRangeText(text(value, length), box.selectionStart, box.selectionEnd, 'end');
        },
        replace_before_caret(id, idLength, typed, typedLength, value, length) {
            const box = element(id, idLength);
            const before = text(typed, typedLength);
            const end = box.selectionEnd;
            if (box.value.slice(end - before.length, end) === before) {
                box.setRangeText(text(value, length), end - before.length, end, 'end');
            }
        },
        focus(id, idLength) { element(id, idLength).focus(); },
        set_attribute(id, idLength, name, nameLength, value, length) {
            element(id, idLength).setAttribute(text(name, nameLength), text(value, length));
        },
        remove_attribute(id, idLength, name, nameLength) {
            element(id, idLength).removeAttribute(text(name, nameLength));
        },
        set_hidden(id, idLength, hidden) { element(id, idLength).hidden = hidden !== 0; },
        scroll_into_view(id, idLength) { element(id, idLength).scrollIntoView({ block: 'nearest' }); },
        show_modal(id, idLength) { element(id, idLength).showModal(); },
        close(id, idLength) { element(id, idLength).close(); },
        write_clipboard(value, length) {
            const written = navigator.clipboard?.writeText(text(value, length));
            clipboard = Promise.all([clipboard, written]).catch(() => {});
        },
        read_clipboard() {
            clipboard = clipboard
                .then(() => navigator.clipboard.readText())
                .catch(() => '')
                .then((value) => module.ploxen_clipboard_read(give(value)));
        },
        // A tab opened with 'noopener' always reports null; this one is cut loose instead.
        // Firefox throws where a sandbox forbids the tab, which is a block like any other.
        open_in_new_tab(address, length) {
            let tab = null;
            try {
                tab = window.open(text(address, length), '_blank');
            } catch {
                tab = null;
            }
            if (tab) tab.opener = null;
            return tab ? 1 : 0;
        },
        close_window() {
            window.close();
            return window.closed ? 1 : 0;
        },
    };

    const forward = (event) => {
        const target = event.target instanceof Element ? event.target.closest('[id]') : null;
        const fields = [event.type, target?.id, event.key, event.code, event.inputType,
            document.activeElement?.id, event.data];
        const length = give(fields.map((field) => field ?? '').join('\0'));
        const modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
            (event.shiftKey ? 4 : 0) | (event.metaKey ? 8 : 0);
        if (module.ploxen_event(length, modifiers) & 1) event.preventDefault();
    };

    const imports = { dom };
    const source = 'ploxen.wasm';
    const { instance } = await WebAssembly.instantiateStreaming(fetch(source), imports).catch(
        async () => WebAssembly.instantiate(await (await fetch(source)).arrayBuffer(), imports));
    module = instance.exports;
    module._initialize?.();
    for (const type of ['click', 'keydown', 'beforeinput', 'compositionend', 'pointerdown', 'close']) {
        document.addEventListener(type, forward, true);
    }
    module.ploxen_start?.();
    performance.mark('ploxen-interactive');
    navigator.serviceWorker?.register('sw.js');
})();
