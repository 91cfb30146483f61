// ---- Points fields ------------------------------------------------------
// They take whole points from 0 to 15 and refuse anything else at the
// field, which keeps its last points.
const REFUSED = 'Nur ganze Punkte von 0 bis 15';

// Whole points 0 to 15, blanks around them and leading zeros allowed;
// null for anything else.
function parsePoints(text) {
    const trimmed = text.trim();
    if (!/^0*[0-9]{1,2}$/.test(trimmed))
        return null;
    const points = Number(trimmed);
    return points <= 15 ? points : null;
}

function setError(field, refused) {
    const id = field.id + '-fehler';
    let message = byId(id);
    if (!refused) {
        field.removeAttribute('aria-invalid');
        if (message)
            message.hidden = true;
        return;
    }
    if (!message) {
        message = document.createElement('span');
        message.id = id;
        message.className = 'fehler';
        message.textContent = REFUSED;
        field.insertAdjacentElement('afterend', message);
        field.setAttribute('aria-describedby', id);
    }
    if (message.hidden !== false || field.getAttribute('aria-invalid') !== 'true')
        announce(REFUSED);
    message.hidden = false;
    field.setAttribute('aria-invalid', 'true');
}

// The points a field holds: what it last took.
const pointsOf = (field) => Number(field.getAttribute('aria-valuenow'));

function setPoints(field, points) {
    field.value = String(points);
    field.setAttribute('aria-valuenow', String(points));
    setError(field, false);
}

function takeInput(field) {
    const points = parsePoints(field.value);
    if (points === null) {
        setError(field, true);
    } else {
        field.setAttribute('aria-valuenow', String(points));
        setError(field, false);
    }
}

// Shows the points a field holds again, in place of refused or padded text.
function settle(field) {
    if (field.value !== field.getAttribute('aria-valuenow'))
        field.value = field.getAttribute('aria-valuenow');
}

// The arrow keys step like a spin box's, Page Up and Down by ten.
const STEPS = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };

function setUpPointsField(field) {
    // Digits typed replace the points, rather than making 0 into 012.
    field.addEventListener('focus', () => field.select());
    field.addEventListener('input', () => {
        takeInput(field);
        showPlan(false);
    });
    field.addEventListener('change', () => settle(field));
    field.addEventListener('keydown', (event) => {
        const step = STEPS[event.key];
        if (step === undefined || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        setPoints(field, Math.min(15, Math.max(0, pointsOf(field) + step)));
        // A step is an entry like any typed.
        field.dispatchEvent(new Event('input', { bubbles: true }));
    });
}
