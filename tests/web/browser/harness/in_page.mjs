// Functions that run inside the page, handed to each engine's driver as source text. Each
// stands alone: a driver sends only its text, so none may use anything from this module.

// Finds the elements a screen reader would name by this role and accessible name:
// { role, name, exact, selected, within: an outer query } → every match, in page order,
// hidden ones too (callers ask whether a match is visible).
export function findAll(query) {
    const implicitRoles = {
        button: 'button', main: 'main', p: 'paragraph', dialog: 'dialog', fieldset: 'group', h1: 'heading',
    };
    const roleOf = (element) => {
        const explicit = element.getAttribute('role');
        if (explicit) return explicit.split(' ')[0];
        if (element.localName === 'input') return ['text', 'search', ''].includes(element.type) ? 'textbox' : element.type;
        if (element.localName === 'a') return element.hasAttribute('href') ? 'link' : null;
        if (element.localName === 'img') return element.getAttribute('alt') === '' ? 'presentation' : 'img';
        if (element.localName === 'section') {
            return element.hasAttribute('aria-label') || element.hasAttribute('aria-labelledby') ? 'region' : null;
        }
        return implicitRoles[element.localName] ?? null;
    };
    // The text a control's content gives its name: what is not hidden from assistive
    // technology, as one line.
    const contentText = (node) => {
        if (node.nodeType === Node.TEXT_NODE) return node.textContent;
        if (node.nodeType !== Node.ELEMENT_NODE || node.getAttribute('aria-hidden') === 'true') return '';
        if (node.localName === 'img') return node.getAttribute('alt') ?? '';
        return [...node.childNodes].map(contentText).join('');
    };
    const named = ['button', 'option', 'menuitem', 'link', 'heading', 'tab'];
    const nameOf = (element) => {
        const labelledBy = element.getAttribute('aria-labelledby');
        if (labelledBy) {
            return labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ').trim();
        }
        if (element.hasAttribute('aria-label')) return element.getAttribute('aria-label').trim();
        if (element.localName === 'img') return element.getAttribute('alt') ?? '';
        if (named.includes(roleOf(element))) return contentText(element).replace(/\s+/g, ' ').trim();
        return '';
    };
    const matches = (element, wanted) => {
        if (roleOf(element) !== wanted.role) return false;
        if (wanted.selected !== undefined && (element.getAttribute('aria-selected') === 'true') !== wanted.selected) return false;
        if (wanted.name === undefined) return true;
        const name = nameOf(element);
        return wanted.exact ? name === wanted.name : name.toLowerCase().includes(wanted.name.toLowerCase());
    };
    const search = (wanted) => {
        const roots = wanted.within ? search(wanted.within) : [document.documentElement];
        const found = [];
        for (const root of roots) {
            for (const element of root.querySelectorAll('*')) {
                if (matches(element, wanted) && !found.includes(element)) found.push(element);
            }
        }
        return found;
    };
    return search(query);
}

// What a test asks of one element; `element` is the first match of the query, or null.
// Each answer is plain data.
export function inspect(element, what, argument) {
    const visible = (node) => {
        if (!node || !node.isConnected) return false;
        if (node.checkVisibility) return node.checkVisibility({ visibilityProperty: true });
        return node.getClientRects().length > 0 && getComputedStyle(node).visibility !== 'hidden';
    };
    if (what === 'exists') return element !== null;
    if (what === 'visible') return visible(element);
    if (!element) throw new Error(`no element to ask for ${what}`);
    switch (what) {
        case 'focused': return element === document.activeElement;
        case 'value': return element.value;
        case 'text': return element.textContent;
        case 'innerText': return element.innerText;
        case 'attribute': return element.getAttribute(argument);
        case 'selection': return element.value.slice(element.selectionStart, element.selectionEnd);
        case 'scrollTop': return element.scrollTop;
        case 'box': {
            const box = element.getBoundingClientRect();
            return { x: box.x, y: box.y, width: box.width, height: box.height };
        }
        case 'style': return getComputedStyle(element).getPropertyValue(argument);
        case 'focus': element.focus(); return true;
        // Brings it into view as a driver's click would, so that a touch lands on it.
        case 'reveal': element.scrollIntoView({ block: 'center', inline: 'center' }); return true;
        case 'fill': {
            element.focus();
            element.value = argument;
            element.setSelectionRange(argument.length, argument.length);
            return true;
        }
        case 'inView': {
            const box = element.getBoundingClientRect();
            const outer = element.parentElement.getBoundingClientRect();
            return box.top >= outer.top && box.bottom <= outer.bottom;
        }
        default: throw new Error(`nothing known of ${what}`);
    }
}

export function untilStarted() {
    return performance.getEntriesByName('ploxen-interactive').length > 0;
}

// The page's errors, for drivers that do not report them: kept from the moment this is
// first called in a document.
export function watchErrors() {
    if (!window.ploxenTestErrors) {
        window.ploxenTestErrors = [];
        window.addEventListener('error', (event) => window.ploxenTestErrors.push(String(event.message)));
        window.addEventListener('unhandledrejection', (event) => window.ploxenTestErrors.push(String(event.reason)));
    }
    return window.ploxenTestErrors;
}
