// Keys as the tests name them: "Tab", "Shift+Tab", "Alt+P", "Control+c", "ArrowDown", "7".
const kModifiers = ['Shift', 'Control', 'Alt', 'Meta'];

// The modifiers held, and the key pressed with them. A letter is pressed as its own
// lower-case key, as on a keyboard: the modifiers say what the chord is.
export function splitChord(chord) {
    const parts = chord.length > 1 ? chord.split('+') : [chord];
    if (parts.at(-1) === '') parts.splice(-2, 2, '+');
    const key = parts.pop();
    for (const modifier of parts) {
        if (!kModifiers.includes(modifier)) throw new Error(`no modifier ${modifier} in ${chord}`);
    }
    const pressed = parts.length > 0 && /^[A-Z]$/.test(key) ? key.toLowerCase() : key;
    return { modifiers: parts, key: pressed };
}
