// Plots of a "plot" fence: a JSON object with functions, vectors, points, polygons, a 2x2 matrix drawn as a
// transformation, the axis ranges "x" and "y" and a caption. Formulas are parsed by math.js (which the page
// loads before the first plot), never evaluated as script; the drawing is plain SVG built node by node.
"use strict";

window.TolviPlot = (function () {
    const SVG = "http://www.w3.org/2000/svg";
    const W = 560, H = 360, M = { left: 40, right: 18, top: 14, bottom: 28 };
    const SAMPLES = 480;

    // A math.js instance that can only compute: every function that reaches outside the expression is removed.
    // Made with the first plot: math.js is loaded by the page only when a text holds one.
    let evaluateOnly = null;
    function compiler() {
        if (!evaluateOnly) {
            const mathjs = math.create(math.all);
            const compile = mathjs.compile;
            const refused = () => { throw new Error("This function is not available in plots."); };
            mathjs.import({
                import: refused, createUnit: refused, reviver: refused, evaluate: refused, parse: refused,
                simplify: refused, derivative: refused, resolve: refused,
            }, { override: true });
            evaluateOnly = compile;
        }
        return evaluateOnly;
    }

    function el(name, attributes, parent) {
        const node = document.createElementNS(SVG, name);
        for (const key of Object.keys(attributes || {})) node.setAttribute(key, String(attributes[key]));
        if (parent) parent.appendChild(node);
        return node;
    }

    function isNumber(v) { return typeof v === "number" && isFinite(v); }
    function pair(v) { return Array.isArray(v) && v.length >= 2 && isNumber(v[0]) && isNumber(v[1]) ? [v[0], v[1]] : null; }
    function range(v) { const p = pair(v); return p && p[0] < p[1] ? p : null; }
    function list(v) { return Array.isArray(v) ? v.filter((item) => item && typeof item === "object") : []; }
    function text(v) { return typeof v === "string" ? v : (isNumber(v) ? String(v) : ""); }

    function matrixOf(v) {
        if (!Array.isArray(v) || v.length !== 2) return null;
        const a = pair(v[0]), b = pair(v[1]);
        return a && b ? [a, b] : null;
    }

    // "y = x^2" and "f(x) = x^2" are read as "x^2".
    function compileFormula(source) {
        const body = String(source).replace(/^\s*(?:y|[a-zA-Z]\s*\(\s*x\s*\))\s*=\s*/, "");
        const code = compiler()(body);
        return (x) => {
            const value = code.evaluate({ x: x });
            return typeof value === "number" ? value : NaN;
        };
    }

    function extent(values, fallback) {
        const finite = values.filter(isNumber);
        if (!finite.length) return fallback;
        let lo = Math.min(...finite), hi = Math.max(...finite);
        if (lo === hi) { lo -= 1; hi += 1; }
        const pad = (hi - lo) * 0.12;
        return [lo - pad, hi + pad];
    }

    function niceStep(span) {
        const raw = span / 8;
        const power = Math.pow(10, Math.floor(Math.log10(raw)));
        const unit = raw / power;
        return (unit < 1.5 ? 1 : unit < 3.5 ? 2 : unit < 7.5 ? 5 : 10) * power;
    }

    function formatTick(v, step) {
        const digits = Math.max(0, -Math.floor(Math.log10(step)));
        return Number(v.toFixed(digits)).toString().replace("-", "\u2212");
    }

    function sampleCurves(functions, xr) {
        return functions.map((f) => {
            const compute = compileFormula(f.f);
            const points = [];
            for (let i = 0; i <= SAMPLES; ++i) {
                const x = xr[0] + (xr[1] - xr[0]) * i / SAMPLES;
                let y;
                try { y = compute(x); } catch (e) { y = NaN; }
                points.push([x, y]);
            }
            return { label: text(f.label), points: points };
        });
    }

    // The y range of curves ignores the far tails (a pole would flatten the rest).
    function curveValues(curves) {
        const ys = [];
        for (const c of curves) for (const p of c.points) if (isNumber(p[1])) ys.push(p[1]);
        ys.sort((a, b) => a - b);
        if (ys.length < 20) return ys;
        return ys.slice(Math.floor(ys.length * 0.02), Math.ceil(ys.length * 0.98));
    }

    function parseSpec(source) {
        let spec;
        try { spec = JSON.parse(source); } catch (e) { throw new Error("The plot is not valid JSON: " + e.message); }
        if (!spec || typeof spec !== "object" || Array.isArray(spec)) throw new Error("The plot is not a JSON object.");
        return {
            functions: list(spec.functions).filter((f) => typeof f.f === "string" && f.f.trim()),
            vectors: list(spec.vectors).filter((v) => pair(v.to)),
            points: list(spec.points).filter((p) => pair(p.at)),
            polygons: list(spec.polygons).map((p) => (Array.isArray(p.points) ? p.points.map(pair).filter(Boolean) : []))
                .filter((p) => p.length >= 2),
            matrix: matrixOf(spec.matrix),
            x: range(spec.x), y: range(spec.y), caption: text(spec.caption),
        };
    }

    function itemCoordinates(spec) {
        const xs = [0], ys = [0];
        const add = (p) => { xs.push(p[0]); ys.push(p[1]); };
        spec.vectors.forEach((v) => add(pair(v.to)));
        spec.points.forEach((p) => add(pair(p.at)));
        spec.polygons.forEach((poly) => poly.forEach(add));
        if (spec.matrix) {
            const [[a, b], [c, d]] = spec.matrix;
            [[1, 1], [a, c], [b, d], [a + b, c + d]].forEach(add);
        }
        return { xs: xs, ys: ys };
    }

    function layout(spec) {
        const items = itemCoordinates(spec);
        const hasItems = items.xs.length > 1;
        const xr = spec.x || (hasItems ? extent(items.xs, [-5, 5]) : [-5, 5]);
        const curves = sampleCurves(spec.functions, xr);
        const yr = spec.y || extent(items.ys.slice(hasItems ? 0 : 1).concat(curveValues(curves)), [-5, 5]);
        const sx = (x) => M.left + (x - xr[0]) / (xr[1] - xr[0]) * (W - M.left - M.right);
        const sy = (y) => H - M.bottom - (y - yr[0]) / (yr[1] - yr[0]) * (H - M.top - M.bottom);
        return { xr: xr, yr: yr, sx: sx, sy: sy, curves: curves };
    }

    function drawAxes(svg, g) {
        const xStep = niceStep(g.xr[1] - g.xr[0]), yStep = niceStep(g.yr[1] - g.yr[0]);
        const grid = el("g", {}, svg);
        for (let x = Math.ceil(g.xr[0] / xStep) * xStep; x <= g.xr[1] + 1e-9; x += xStep) {
            el("line", { class: "plot-grid", x1: g.sx(x), x2: g.sx(x), y1: M.top, y2: H - M.bottom }, grid);
            const t = el("text", { class: "plot-tick", x: g.sx(x), y: H - M.bottom + 16, "text-anchor": "middle" }, grid);
            t.textContent = formatTick(x, xStep);
        }
        for (let y = Math.ceil(g.yr[0] / yStep) * yStep; y <= g.yr[1] + 1e-9; y += yStep) {
            el("line", { class: "plot-grid", x1: M.left, x2: W - M.right, y1: g.sy(y), y2: g.sy(y) }, grid);
            const t = el("text", { class: "plot-tick", x: M.left - 6, y: g.sy(y) + 4, "text-anchor": "end" }, grid);
            t.textContent = formatTick(y, yStep);
        }
        const x0 = Math.min(Math.max(0, g.xr[0]), g.xr[1]), y0 = Math.min(Math.max(0, g.yr[0]), g.yr[1]);
        el("line", { class: "plot-axis", x1: M.left, x2: W - M.right, y1: g.sy(y0), y2: g.sy(y0) }, svg);
        el("line", { class: "plot-axis", x1: g.sx(x0), x2: g.sx(x0), y1: M.top, y2: H - M.bottom }, svg);
    }

    // Labels are collected while drawing and placed last, inside the plot area and above everything else.
    function placeLabels(svg, labels) {
        for (const [x, y, content, colour, anchor] of labels) {
            if (!content) continue;
            const t = el("text", { class: "plot-label plot-f" + colour, "text-anchor": anchor || "start",
                                   x: Math.min(Math.max(x, M.left + 4), W - M.right - 4),
                                   y: Math.min(Math.max(y, M.top + 12), H - M.bottom - 4) }, svg);
            t.textContent = content;
        }
    }

    function arrow(svg, g, from, to, colour, text, labels) {
        const x1 = g.sx(from[0]), y1 = g.sy(from[1]), x2 = g.sx(to[0]), y2 = g.sy(to[1]);
        const angle = Math.atan2(y2 - y1, x2 - x1), head = 9;
        el("line", { class: "plot-curve plot-c" + colour, x1: x1, y1: y1,
                     x2: x2 - Math.cos(angle) * head * 0.6, y2: y2 - Math.sin(angle) * head * 0.6 }, svg);
        const points = [[x2, y2], [x2 - head * Math.cos(angle - 0.45), y2 - head * Math.sin(angle - 0.45)],
                        [x2 - head * Math.cos(angle + 0.45), y2 - head * Math.sin(angle + 0.45)]];
        el("polygon", { class: "plot-f" + colour, points: points.map((p) => p.join(",")).join(" ") }, svg);
        labels.push([x2 + 6 * Math.cos(angle) + 4, y2 + 6 * Math.sin(angle) - 4, text, colour]);
    }

    function drawCurves(svg, g, labels) {
        g.curves.forEach((curve, i) => {
            const colour = (i % 4) + 1;
            let d = "", pen = false, last = null;
            const span = g.yr[1] - g.yr[0];
            for (const [x, y] of curve.points) {
                const inside = isNumber(y) && y > g.yr[0] - span * 2 && y < g.yr[1] + span * 2;
                const jump = last !== null && isNumber(y) && Math.abs(y - last) > span * 1.5;
                if (!inside || jump) { pen = pen && !jump && inside; if (!inside) { last = null; continue; } }
                d += (pen ? "L" : "M") + g.sx(x).toFixed(2) + " " + g.sy(y).toFixed(2);
                pen = true;
                last = y;
            }
            if (d) el("path", { class: "plot-curve plot-c" + colour, d: d }, svg);
            const end = curve.points.slice().reverse().find((p) => isNumber(p[1]) && p[1] >= g.yr[0] && p[1] <= g.yr[1]);
            if (end) labels.push([g.sx(end[0]) - 4, g.sy(end[1]) - 8, curve.label, colour, "end"]);
        });
    }

    function drawMatrix(svg, g, matrix, labels) {
        const [[a, b], [c, d]] = matrix;
        const corners = (pts) => pts.map((p) => g.sx(p[0]).toFixed(2) + "," + g.sy(p[1]).toFixed(2)).join(" ");
        el("polygon", { class: "plot-unit", points: corners([[0, 0], [1, 0], [1, 1], [0, 1]]) }, svg);
        el("polygon", { class: "plot-area plot-f4", points: corners([[0, 0], [a, c], [a + b, c + d], [b, d]]) }, svg);
        arrow(svg, g, [0, 0], [a, c], 2, "Ae\u2081", labels);
        arrow(svg, g, [0, 0], [b, d], 3, "Ae\u2082", labels);
    }

    function draw(figure, source) {
        const spec = parseSpec(source);
        const g = layout(spec);
        const svg = el("svg", { viewBox: "0 0 " + W + " " + H, width: W, height: H, role: "img" });
        const clip = el("clipPath", { id: "plot-clip-" + Math.random().toString(36).slice(2) }, el("defs", {}, svg));
        el("rect", { x: M.left, y: M.top, width: W - M.left - M.right, height: H - M.top - M.bottom }, clip);
        drawAxes(svg, g);
        const body = el("g", { "clip-path": "url(#" + clip.id + ")" }, svg);
        spec.polygons.forEach((poly, i) => {
            const pts = poly.map((p) => g.sx(p[0]).toFixed(2) + "," + g.sy(p[1]).toFixed(2)).join(" ");
            el("polygon", { class: "plot-area plot-f" + ((i % 4) + 1) + " plot-c" + ((i % 4) + 1), points: pts }, body);
        });
        const labels = [];
        if (spec.matrix) drawMatrix(body, g, spec.matrix, labels);
        drawCurves(body, g, labels);
        // Each curve, vector and point set takes the next colour of the four.
        let next = spec.functions.length;
        const colour = () => (next++ % 4) + 1;
        spec.vectors.forEach((v) => arrow(body, g, [0, 0], pair(v.to), colour(), text(v.label), labels));
        spec.points.forEach((p) => {
            const [x, y] = pair(p.at), c = colour();
            el("circle", { class: "plot-f" + c, cx: g.sx(x), cy: g.sy(y), r: 4 }, body);
            labels.push([g.sx(x) + 7, g.sy(y) - 7, text(p.label), c]);
        });
        placeLabels(svg, labels);
        figure.replaceChildren(svg);
        if (spec.caption) {
            const caption = document.createElement("figcaption");
            caption.textContent = spec.caption;
            figure.appendChild(caption);
        }
    }

    return { draw: draw };
})();
