// ---- The calculator and the help ----------------------------------------
const CALCULATOR = 'muendlicheNachpruefung-';
const calculator = byId('muendlicheNachpruefung');
const calculatorResult = byId(CALCULATOR + 'label_5');
const help = byId('Hilfe');

function showCalculatorResult(text, name) {
    calculatorResult.textContent = text;
    if (name)
        calculatorResult.setAttribute('aria-label', name);
    else
        calculatorResult.removeAttribute('aria-label');
}

// The result for the points in the calculator's fields; said unless it
// is only shown again after a reload.
function computeOralReexamination(say = true) {
    const written = byId(CALCULATOR + 'spinBox'), oral = byId(CALCULATOR + 'spinBox_2');
    settle(written);
    settle(oral);
    const answer = JSON.parse(engine.UTF8ToString(engine.ccall(
        'kw_oral_reexamination', 'number', ['number', 'number', 'string'],
        [pointsOf(written), pointsOf(oral), calculatorResult.dataset.meaning])));
    showCalculatorResult(answer.text, answer.name);
    if (say)
        announce(answer.say);
}

// "Verwerfen": the points and the result go; the chosen subject stays.
function discardCalculation() {
    setPoints(byId(CALCULATOR + 'spinBox'), 0);
    setPoints(byId(CALCULATOR + 'spinBox_2'), 0);
    showCalculatorResult('', '');
}

// Every "mdl." opens a fresh calculator: nothing passes between it and the form.
function openCalculator() {
    discardCalculation();
    byId(CALCULATOR + 'comboBox').selectedIndex = 0;
    calculator.showModal();
}

function openHelp() {
    if (!help.open)
        help.show();
    byId('Hilfe-textBrowser').focus();
}

function setUpDialogs() {
    byId(CALCULATOR + 'pushButton_4').addEventListener('click', () => whenReady(computeOralReexamination));
    byId(CALCULATOR + 'pushButton_2').addEventListener('click', discardCalculation);
    byId(CALCULATOR + 'pushButton_3').addEventListener('click', () => calculator.close());
    // Return in a points field computes, as the desktop's default button does.
    calculator.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && event.target.matches('input'))
            whenReady(computeOralReexamination);
    });
    byId('Hilfe-pushButton').addEventListener('click', () => help.close());
    // The help's link leads to the page below it.
    help.addEventListener('click', (event) => {
        if (event.target.closest('a'))
            help.close();
    });
    help.addEventListener('keydown', (event) => {
        if (event.key === 'Escape')
            help.close();
    });
    // F1 asks for help, as in a desktop program.
    document.addEventListener('keydown', (event) => {
        if (event.key === 'F1') {
            event.preventDefault();
            byId('pushButton_2').click();
        }
    });
}
