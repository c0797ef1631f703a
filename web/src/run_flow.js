// "Ablauf": the run unfolds generation by generation. Play, pause and one step at a time, at the
// core's speeds; the generation shown is said to screen readers without interrupting them. A new
// run shows whole again.

// `texts`: the core's lesson texts; `core`: the core, for its speeds and the generation shown.
export function createRunFlow(container, texts, core, onShow) {
    container.setAttribute("role", "group");
    container.setAttribute("aria-label", texts.flowTitle);
    const button = (caption, className) => {
        const made = document.createElement("button");
        made.type = "button";
        made.className = className;
        made.textContent = caption;
        container.append(made);
        return made;
    };
    const play = button(texts.playButton, "flow-play");
    const step = button(texts.stepButton, "flow-step");
    const restart = button(texts.restartButton, "flow-restart");
    const speedLabel = document.createElement("label");
    speedLabel.className = "flow-speed";
    const speed = document.createElement("input");
    const speeds = core.flowSpeeds();
    Object.assign(speed, { type: "range", min: String(speeds.slowest), max: String(speeds.fastest),
                           step: "1", value: String(speeds.first) });
    const speedValue = document.createElement("output");
    speedLabel.append(texts.speedLabel, speed, speedValue);
    container.append(speedLabel);
    const shown = document.createElement("p");
    shown.className = "flow-generation";
    shown.setAttribute("aria-live", "polite");
    container.append(shown);

    let generationCount = 0;
    let generation = 0;
    let frame = null; // the animation frame asked for while playing
    let playedUpTo = 0; // generations played since the last shown one, as a fraction

    function showSpeed() {
        speedValue.textContent = speed.value;
        speed.setAttribute("aria-valuetext", core.flowSpeedText(Number(speed.value)));
        speedValue.title = texts.speedUnit;
    }
    showSpeed();
    speed.addEventListener("input", showSpeed);

    function show(shownGeneration) {
        generation = shownGeneration;
        shown.textContent = core.shownGeneration(generation, generationCount);
        onShow(generation);
    }

    function setPlaying(playing) {
        play.textContent = playing ? texts.pauseButton : texts.playButton;
        if (!playing && frame !== null) {
            cancelAnimationFrame(frame);
            frame = null;
        }
    }

    function tick(last) {
        frame = requestAnimationFrame((now) => {
            playedUpTo += (now - last) / 1000 * Number(speed.value);
            const steps = Math.floor(playedUpTo);
            playedUpTo -= steps;
            if (steps > 0)
                show(Math.min(generation + steps, generationCount));
            if (generation >= generationCount)
                setPlaying(false);
            else
                tick(now);
        });
    }

    play.addEventListener("click", () => {
        if (frame !== null)
            return setPlaying(false);
        if (generation >= generationCount)
            show(0);
        setPlaying(true);
        playedUpTo = 0;
        tick(performance.now());
    });
    step.addEventListener("click", () => {
        setPlaying(false);
        show(generation >= generationCount ? 0 : generation + 1);
    });
    restart.addEventListener("click", () => {
        setPlaying(false);
        show(0);
    });
    setPlaying(false);

    return {
        // A new run of `count` generations: shown whole, not playing.
        reset(count) {
            setPlaying(false);
            generationCount = count;
            generation = count;
            shown.textContent = core.shownGeneration(generation, generationCount);
        },
        get generation() {
            return generation;
        },
        setEnabled(enabled) {
            container.hidden = !enabled;
            if (!enabled)
                setPlaying(false);
        },
    };
}
