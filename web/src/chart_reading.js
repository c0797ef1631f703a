// The value under the mouse or the finger: what the chart shows of the generation at that point,
// in the core's words. The mouse finds it by resting over the curves, as a tooltip, and the
// reading then follows it; a finger holds the picture for a moment, and the reading stands above
// it while it slides along the curves, until it lets go.

// How long the mouse rests or the finger holds before the reading shows, and how far a finger may
// move meanwhile without that being a swipe.
const restMilliseconds = 500;
const holdMilliseconds = 500;
const holdSlack = 10;

// `readAt(x, y)`: the reading of the chart shown at that point of the picture, or "".
export function attachChartReading(figure, readAt) {
    const reading = document.createElement("div");
    reading.className = "chart-reading";
    reading.setAttribute("role", "tooltip");
    reading.hidden = true;
    figure.after(reading);

    let timer = null;
    let touch = null; // the finger on the picture: where it went down, and whether it holds
    let swallowClick = false;

    // The point of the picture under the client point, in the picture's own pixels.
    function picturePoint(clientX, clientY) {
        const svg = figure.querySelector("svg");
        const matrix = svg?.getScreenCTM();
        if (!matrix)
            return null;
        const point = new DOMPoint(clientX, clientY).matrixTransform(matrix.inverse());
        return { x: Math.floor(point.x), y: Math.floor(point.y) };
    }

    function hide() {
        reading.hidden = true;
    }

    // The reading beside the client point, above it for a finger that would cover it.
    function showAt(clientX, clientY, aboveFinger) {
        const point = picturePoint(clientX, clientY);
        const text = point ? readAt(point.x, point.y) : "";
        if (text === "") {
            hide();
            return;
        }
        reading.textContent = text;
        reading.hidden = false;
        const place = reading.offsetParent.getBoundingClientRect();
        const { width, height } = reading.getBoundingClientRect();
        const left = Math.min(clientX + 12, place.right - width) - place.left;
        const top = aboveFinger ? clientY - height - 48 : clientY + 20;
        reading.style.left = `${Math.max(0, left)}px`;
        reading.style.top = `${Math.max(0, Math.min(top, place.bottom - height) - place.top)}px`;
    }

    function stopWaiting() {
        clearTimeout(timer);
        timer = null;
    }

    figure.addEventListener("pointermove", (event) => {
        if (event.pointerType !== "touch") {
            stopWaiting();
            if (reading.hidden)
                timer = setTimeout(() => showAt(event.clientX, event.clientY, false), restMilliseconds);
            else
                showAt(event.clientX, event.clientY, false);
            return;
        }
        if (touch?.holding) {
            showAt(event.clientX, event.clientY, true);
        } else if (touch && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > holdSlack) {
            stopWaiting();
            touch = null;
        }
    });
    figure.addEventListener("pointerleave", (event) => {
        if (event.pointerType === "touch")
            return;
        stopWaiting();
        hide();
    });
    figure.addEventListener("pointerdown", (event) => {
        stopWaiting();
        hide();
        swallowClick = false;
        if (event.pointerType !== "touch" || !event.isPrimary)
            return;
        touch = { x: event.clientX, y: event.clientY, holding: false };
        timer = setTimeout(() => {
            touch.holding = true;
            showAt(touch.x, touch.y, true);
        }, holdMilliseconds);
    });
    const letGo = () => {
        stopWaiting();
        if (touch?.holding) {
            swallowClick = true;
            hide();
        }
        touch = null;
    };
    figure.addEventListener("pointerup", letGo);
    figure.addEventListener("pointercancel", letGo);
    // A finger that held the picture to read it has not tapped it, and a long press opens no
    // menu of the browser over it.
    figure.addEventListener("click", (event) => {
        if (!swallowClick)
            return;
        swallowClick = false;
        event.stopImmediatePropagation();
    }, true);
    figure.addEventListener("contextmenu", (event) => {
        if (touch)
            event.preventDefault();
    });
}
