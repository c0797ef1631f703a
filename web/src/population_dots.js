// The population as a picture: the individuals of the generation shown as dots coloured by
// genotype, AA first, up to 400 of them; a larger population shows a random sample of 400, and
// says so. Which individuals, their names, colours and the caption come from the core; the
// legend counts the dots of each genotype, for eyes and screen readers alike.

export const svgNamespace = "http://www.w3.org/2000/svg";
const dotColumns = 20;
const dotPitch = 10; // from one dot's centre to the next, in the picture's units

export function createPopulationDots(container, core, title) {
    container.setAttribute("role", "group");
    container.setAttribute("aria-label", title);
    const heading = document.createElement("p");
    heading.className = "dots-caption";
    const svg = document.createElementNS(svgNamespace, "svg");
    svg.setAttribute("aria-hidden", "true");
    const legend = document.createElement("ul");
    legend.className = "dots-legend";
    container.append(heading, svg, legend);
    let sampleSeed = crypto.getRandomValues(new Uint32Array(1))[0];

    return {
        // A new run: a new sample of its generations.
        newRun() {
            sampleSeed = crypto.getRandomValues(new Uint32Array(1))[0];
        },
        // The individuals of `generation` of the run `history` of `values`.
        show(values, history, generation, mode, style) {
            const dots = core.populationDots(history, generation, (sampleSeed + generation) >>> 0);
            const names = core.dotLegend(mode, style);
            const rows = Math.ceil(dots.genotypes.length / dotColumns);
            svg.setAttribute("viewBox", `0 0 ${dotColumns * dotPitch} ${Math.max(rows, 1) * dotPitch}`);
            const paths = names.map(() => []);
            dots.genotypes.forEach((genotype, i) => {
                const x = (i % dotColumns) * dotPitch + dotPitch / 2;
                const y = Math.floor(i / dotColumns) * dotPitch + dotPitch / 2;
                paths[genotype].push(`M${x} ${y}h0`);
            });
            svg.replaceChildren(...names.map(({ color }, genotype) => {
                const path = document.createElementNS(svgNamespace, "path");
                path.setAttribute("d", paths[genotype].join(""));
                path.setAttribute("stroke", color);
                return path;
            }));
            const counts = names.map((_, genotype) => paths[genotype].length);
            legend.replaceChildren(...names.map(({ name, color }, genotype) => {
                const entry = document.createElement("li");
                const swatch = document.createElement("span");
                swatch.className = "dots-swatch";
                swatch.style.background = color;
                entry.append(swatch, `${name} ${counts[genotype]}`);
                return entry;
            }));
            heading.textContent = core.populationDotsCaption(values.populationSize, dots.sampled);
        },
    };
}
