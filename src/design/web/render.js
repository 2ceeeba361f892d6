// The rich-text page: Markdown with TeX maths and chemistry, mermaid diagrams and plots.
// The view calls render(text, size) and listens for the messages that post() writes to the console. One
// loaded page serves one view after another: clear() empties it between them, setWidth() lays the text out
// at the view's width before the view has that width, and preload() readies the libraries and fonts a text
// may need while nobody waits. renderPictures() lays several short texts out at once for views that show a
// picture of their text, and keepDiagrams() hands the page diagrams that it or another page drew before.
// A long text is drawn in parts, each only while it is near what the view shows: the view is never taller
// than a few screens and scrolls the page with scrollView() to the part of the text the student reads.
"use strict";

(function () {
    const content = () => document.getElementById("content");

    // Every message names the render it belongs to (the number of render and clear calls so far), so the
    // view can tell the height of its own text from a late one of the text before.
    let renderGeneration = 0;

    function post(name, body, more) {
        console.info("tolvi:" + JSON.stringify(Object.assign({ name: name, body: body === undefined ? null : body,
                                                               render: renderGeneration }, more)));
    }

    // Heights -----------------------------------------------------------------------------------------

    // While diagrams and plots are still being drawn the height is not final: "pending" says so.
    let lastHeight = -1;
    let visualsPending = false;
    function contentHeight() {
        return Math.ceil(content().getBoundingClientRect().height);
    }
    function reportHeight(always) {
        const h = contentHeight();
        if (always || h !== lastHeight) {
            lastHeight = h;
            post("height", h, visualsPending ? { pending: true } : undefined);
        }
    }

    // Maths -------------------------------------------------------------------------------------------

    // Inline "$...$" follows the usual rule that keeps prices apart: no space just inside the dollars and
    // no digit right after the closing one.
    const inlinePatterns = [
        { re: /^\$\$([\s\S]+?)\$\$/, display: true },
        { re: /^\\\[([\s\S]+?)\\\]/, display: true },
        { re: /^\\\(([\s\S]+?)\\\)/, display: false },
        { re: /^\$(?![\s$])((?:\\[\s\S]|[^\\$])+?)(?<!\s)\$(?!\d)/, display: false },
    ];

    // A "\ce{...}" outside maths, with balanced braces.
    function chemistryAt(src) {
        if (!src.startsWith("\\ce{")) return null;
        let depth = 0;
        for (let i = 3; i < src.length; ++i) {
            if (src[i] === "\\") { ++i; continue; }
            if (src[i] === "{") ++depth;
            else if (src[i] === "}" && --depth === 0) return src.slice(0, i + 1);
        }
        return null;
    }

    function mathToken(raw, tex, display) {
        return { type: "math", raw: raw, tex: tex, display: display };
    }

    const mathExtension = {
        extensions: [
            {
                name: "mathBlock",
                level: "block",
                start(src) {
                    const m = src.match(/(^|\n) {0,3}(\$\$|\\\[)/);
                    return m ? m.index + m[1].length : undefined;
                },
                tokenizer(src) {
                    const m = /^ {0,3}(?:\$\$([\s\S]+?)\$\$|\\\[([\s\S]+?)\\\])[ \t]*(?:\n|$)/.exec(src);
                    if (!m) return undefined;
                    return { type: "mathBlock", raw: m[0], tex: m[1] !== undefined ? m[1] : m[2], display: true };
                },
                renderer(token) { return mathHolder(token.tex, true) + "\n"; },
            },
            {
                name: "math",
                level: "inline",
                start(src) {
                    const m = src.match(/\$|\\\(|\\\[|\\ce\{/);
                    return m ? m.index : undefined;
                },
                tokenizer(src) {
                    for (const p of inlinePatterns) {
                        const m = p.re.exec(src);
                        if (m) return mathToken(m[0], m[1], p.display);
                    }
                    const ce = chemistryAt(src);
                    return ce ? mathToken(ce, ce, false) : undefined;
                },
                renderer(token) { return mathHolder(token.tex, token.display); },
            },
        ],
    };

    function escapeAttribute(text) {
        return String(text).replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    // Formulas travel as attribute text through the sanitiser and are typeset into the DOM afterwards.
    function mathHolder(tex, display) {
        return '<span class="math" data-display="' + (display ? "1" : "0") + '" data-tex="' + escapeAttribute(tex) + '"></span>';
    }

    // Typeset formulas are kept by their source: an answer that is rendered again as it grows, or a
    // formula that repeats, is copied instead of typeset anew.
    const typeset = new Map();
    const TYPESET_KEPT = 500;

    function typesetFormula(tex, display) {
        const key = (display ? "D" : "I") + tex;
        let holder = typeset.get(key);
        if (!holder) {
            holder = document.createElement("span");
            katex.render(tex, holder, { displayMode: display, throwOnError: false, trust: false, strict: "ignore",
                                        maxExpand: 500, maxSize: 50 });
            if (typeset.size >= TYPESET_KEPT) typeset.clear();
            typeset.set(key, holder);
        }
        return holder.cloneNode(true).childNodes;
    }

    function typesetMaths(root) {
        for (const el of root.querySelectorAll("span.math[data-tex]")) {
            const tex = el.getAttribute("data-tex");
            try {
                el.replaceChildren(...typesetFormula(tex, el.getAttribute("data-display") === "1"));
            } catch (e) {
                el.textContent = tex;
                el.className = "math-error";
            }
        }
    }

    // Fences ------------------------------------------------------------------------------------------

    const renderer = {
        code(token) {
            const lang = (token.lang || "").trim().split(/\s+/)[0].toLowerCase();
            // The class is not "mermaid": the diagram library would take such elements over on loading. The source
            // is URI-encoded so that the sanitiser, which drops attributes holding "-->", keeps it whole.
            if (lang === "mermaid" || lang === "plot")
                return '<figure class="visual ' + (lang === "plot" ? "plot" : "diagram") + '" data-source="' +
                       encodeURIComponent(token.text) + '"></figure>\n';
            return false;
        },
        listitem(item) {
            if (!item.task) return false;
            const body = this.parser.parse(item.tokens);
            return '<li class="task">' + body + "</li>\n";
        },
    };

    marked.use(mathExtension, { renderer: renderer, gfm: true, breaks: false });

    const purifyOptions = {
        USE_PROFILES: { html: true },
        FORBID_TAGS: ["style", "form", "button", "textarea", "select", "iframe", "object", "embed", "link", "meta", "base"],
        FORBID_ATTR: ["style", "srcset", "action", "formaction"],
    };

    // Diagrams -----------------------------------------------------------------------------------------

    let colours = {};
    let diagramCount = 0;

    // The big libraries (diagrams, the formulas of plots) load with the first text that needs them.
    const scripts = new Map();
    function loadScript(src, what) {
        if (!scripts.has(src)) {
            scripts.set(src, new Promise((resolve, reject) => {
                const s = document.createElement("script");
                s.src = src;
                s.onload = () => resolve();
                s.onerror = () => reject(new Error("The " + what + " library could not be loaded."));
                document.head.appendChild(s);
            }));
        }
        return scripts.get(src);
    }
    const loadMermaid = () => loadScript("mermaid.min.js", "diagram").then(() => window.mermaid);
    const loadPlots = () => loadScript("math.min.js", "plot");

    function mermaidConfig() {
        return {
            startOnLoad: false, securityLevel: "strict", theme: colours.dark ? "dark" : "neutral",
            fontFamily: "Outfit, sans-serif", htmlLabels: false, flowchart: { htmlLabels: false },
            themeVariables: { fontFamily: "Outfit, sans-serif" },
        };
    }

    function sourceOf(el) {
        return decodeURIComponent(el.getAttribute("data-source") || "");
    }

    // Drawn diagrams by appearance and source; the view keeps them for every page (see keepDiagrams).
    const drawnDiagrams = new Map();
    const diagramKey = (dark, source) => (dark ? "dark\n" : "light\n") + source;
    const svgOptions = { USE_PROFILES: { svg: true, svgFilters: true }, ADD_TAGS: ["style"] };

    async function drawDiagram(el, generation) {
        const source = sourceOf(el);
        const key = diagramKey(!!colours.dark, source);
        let svg = drawnDiagrams.get(key);
        if (svg === undefined) {
            const mermaid = await loadMermaid();
            mermaid.initialize(mermaidConfig());
            const id = "diagram-" + (++diagramCount);
            const result = await mermaid.render(id, source);
            const stray = document.getElementById("d" + id);
            if (stray) stray.remove();
            svg = DOMPurify.sanitize(result.svg, svgOptions);
            drawnDiagrams.set(key, svg);
            post("diagram", { dark: !!colours.dark, source: source, svg: svg });
        }
        if (generation !== renderGeneration) return;
        el.innerHTML = svg;
    }

    // Diagrams drawn before (by this page or another): [{dark, source, svg}]. They pass the sanitiser again.
    window.keepDiagrams = function (list) {
        for (const d of Array.isArray(list) ? list : [])
            if (d && typeof d.source === "string" && typeof d.svg === "string")
                drawnDiagrams.set(diagramKey(!!d.dark, d.source), DOMPurify.sanitize(d.svg, svgOptions));
    };

    function showVisualError(el, kind, error) {
        const message = (error && error.message) ? error.message : String(error);
        el.textContent = kind === "plot" ? "This plot could not be drawn." : "This diagram could not be drawn.";
        el.className = "visual-error";
        post("visualError", kind + ": " + message);
    }

    function drawVisuals(root, generation) {
        const jobs = [];
        for (const el of root.querySelectorAll("figure.visual")) {
            const kind = el.classList.contains("plot") ? "plot" : "mermaid";
            const job = kind === "plot"
                ? loadPlots().then(() => { if (generation === renderGeneration) TolviPlot.draw(el, sourceOf(el)); })
                : drawDiagram(el, generation);
            jobs.push(job.catch((e) => { if (generation === renderGeneration) showVisualError(el, kind, e); }));
        }
        return Promise.all(jobs);
    }

    // Only pictures carried in the text itself are shown; any other image becomes its description.
    function keepInlineImagesOnly(root) {
        for (const img of root.querySelectorAll("img")) {
            if (/^data:image\//i.test(img.getAttribute("src") || "")) continue;
            img.replaceWith(document.createTextNode(img.getAttribute("alt") || ""));
        }
    }

    // Long texts -------------------------------------------------------------------------------------

    // A text longer than this is drawn in parts: a part ends at the first blank line outside code fences
    // and display maths after PART_SIZE characters, so no paragraph, list, code block or formula is ever
    // split. A part is drawn while it is within half a view of the page's view (itself a few screens
    // around what the window shows) and emptied again when it is further, keeping its height; until first
    // drawn it takes the height its lines are estimated to take. The page then holds a screenful or two of
    // a document of any size.
    const PARTED_TEXT = 64 * 1024;
    const PART_SIZE = 16 * 1024;
    let partObserver = null;

    // The parts are slices of the text (the text is walked line by line, not copied line by line).
    function splitIntoParts(text) {
        const parts = [];
        let start = 0, fence = null, displayMaths = false;
        for (let at = 0; at <= text.length;) {
            let end = text.indexOf("\n", at);
            if (end < 0) end = text.length;
            const trimmed = text.slice(at, end).trim();
            const next = end + 1;
            if (trimmed === "" && fence === null && !displayMaths && at - start >= PART_SIZE) {
                parts.push(text.slice(start, at > start ? at - 1 : at));
                start = next;
                at = next;
                continue;
            }
            at = next;
            const opening = /^(`{3,}|~{3,})/.exec(trimmed);
            if (fence !== null) {
                if (opening && opening[1][0] === fence) fence = null;
            } else if (opening) {
                fence = opening[1][0];
            } else {
                if ((trimmed.match(/\$\$/g) || []).length % 2 === 1) displayMaths = !displayMaths;
                if (!displayMaths && /^\\\[/.test(trimmed) && !/\\\]$/.test(trimmed)) displayMaths = true;
                else if (displayMaths && /\\\]$/.test(trimmed)) displayMaths = false;
            }
        }
        if (start < text.length) parts.push(text.slice(start));
        return parts;
    }

    // About the height of a part's lines at the page's width and size: prose wraps at some two characters
    // per em, and a blank line is a paragraph's margin.
    function estimatePart(part, size, width) {
        const perLine = Math.max(8, Math.floor(width / (0.5 * size)));
        let height = 0;
        for (const line of part.split("\n"))
            height += line.trim() === "" ? 0.6 * size : Math.ceil(line.length / perLine) * 1.45 * size;
        return Math.max(size, Math.ceil(height));
    }

    function drawPart(part, generation) {
        if (part.tolviDrawn) return;
        part.innerHTML = DOMPurify.sanitize(marked.parse(part.tolviSource), purifyOptions);
        keepInlineImagesOnly(part);
        typesetMaths(part);
        part.style.height = "";
        part.tolviDrawn = true;
        drawVisuals(part, generation);
    }

    function emptyPart(part) {
        if (!part.tolviDrawn) return;
        part.style.height = part.getBoundingClientRect().height + "px";
        part.replaceChildren();
        part.tolviDrawn = false;
    }

    function renderParts(root, text, generation) {
        const size = parseFloat(getComputedStyle(document.body).fontSize) || 16;
        const width = root.getBoundingClientRect().width || 600;
        const parts = [];
        for (const source of splitIntoParts(text)) {
            const part = document.createElement("div");
            part.className = "part";
            part.tolviSource = source;
            part.style.height = estimatePart(source, size, width) + "px";
            parts.push(part);
        }
        root.replaceChildren(...parts);
        partObserver = new IntersectionObserver((entries) => {
            if (generation !== renderGeneration) return;
            for (const entry of entries) {
                try {
                    if (entry.isIntersecting) drawPart(entry.target, generation);
                    else emptyPart(entry.target);
                } catch (e) {
                    entry.target.textContent = entry.target.tolviSource;
                    post("visualError", "part: " + ((e && e.message) ? e.message : String(e)));
                }
            }
        }, { rootMargin: "50% 0px" });
        for (const part of parts) partObserver.observe(part);
    }

    function stopParts() {
        if (partObserver) partObserver.disconnect();
        partObserver = null;
    }

    // The view shows the page from `top` down (CSS pixels) and hears back, for every call, where the page
    // stands once it has drawn there ("asked"). The page reports its other moves too: when parts above the
    // top change height, the browser keeps what shows in place by moving the page, and the view follows.
    let scrollReport = 0;
    window.addEventListener("scroll", () => {
        if (scrollReport) return;
        scrollReport = requestAnimationFrame(() => {
            scrollReport = 0;
            post("scrolled", window.scrollY);
        });
    });
    window.scrollView = function (top) {
        window.scrollTo(0, typeof top === "number" && top > 0 ? top : 0);
        requestAnimationFrame(() => post("scrolled", window.scrollY, { asked: true }));
    };

    // A long text comes in pieces, a script each, so that the view never waits for one large script:
    // beginText(), appendText() for each piece, then render(takeText(), size).
    let pieces = [];
    window.beginText = function () { pieces = []; };
    window.appendText = function (piece) { if (typeof piece === "string") pieces.push(piece); };
    window.takeText = function () {
        const text = pieces.join("");
        pieces = [];
        return text;
    };

    // Rendering ---------------------------------------------------------------------------------------

    // A text that cannot be drawn at all leaves the page empty and says why: the view shows the text itself.
    window.render = function (text, size) {
        const generation = ++renderGeneration;
        const root = content();
        if (typeof size === "number" && size > 0) document.body.style.setProperty("--size", size + "px");
        stopParts();
        if (typeof text === "string" && text.length > PARTED_TEXT) {
            visualsPending = false;
            renderParts(root, text, generation);
            reportHeight(true);
            return;
        }
        try {
            root.innerHTML = DOMPurify.sanitize(marked.parse(typeof text === "string" ? text : ""), purifyOptions);
            keepInlineImagesOnly(root);
            typesetMaths(root);
        } catch (e) {
            root.replaceChildren();
            post("renderError", (e && e.message) ? e.message : String(e));
            return;
        }
        visualsPending = root.querySelectorAll("figure.visual").length > 0;
        reportHeight(true);
        if (visualsPending) {
            drawVisuals(root, generation).then(() => {
                if (generation !== renderGeneration) return;
                visualsPending = false;
                reportHeight(true);
            });
        }
    };

    // Empties the page for the next view; late diagrams of the text before are dropped.
    window.clear = function () {
        ++renderGeneration;
        stopParts();
        content().replaceChildren();
        window.scrollTo(0, 0);
        const pictures = document.getElementById("pictures");
        if (pictures) pictures.remove();
        lastHeight = 0;
        visualsPending = false;
    };

    // The text is laid out at this width (CSS pixels; 0 follows the page's own width).
    window.setWidth = function (width) {
        content().style.width = typeof width === "number" && width > 0 ? width + "px" : "";
    };

    // Loads every font a text commonly uses, off screen, and with `libraries` the diagram and plot libraries,
    // so that the next text draws without waiting for them.
    window.preload = function (libraries) {
        const sample = document.createElement("div");
        sample.setAttribute("aria-hidden", "true");
        sample.style.cssText = "position:absolute; left:-10000px; top:0; width:400px; visibility:hidden";
        sample.innerHTML = DOMPurify.sanitize(marked.parse(
            "**Bold** *italic* `code` $\\mathbf{v} = \\lambda x^2 + \\frac{a}{b} \\sum_{i=1}^n \\sqrt{\\mathcal{A}}$ "
            + "$$\\int_0^1 \\left( \\begin{pmatrix} 1 \\\\ 2 \\end{pmatrix} \\right) \\mathrm{d}x$$ \\ce{H2O}"), purifyOptions);
        typesetMaths(sample);
        document.body.appendChild(sample);
        sample.getBoundingClientRect();
        document.fonts.ready.then(() => sample.remove());
        if (!libraries) return;
        // A first diagram readies the diagram library's drawing code.
        loadMermaid().then((mermaid) => {
            mermaid.initialize(mermaidConfig());
            return mermaid.render("diagram-warm-up", "flowchart LR\n  A[One] --> B{Two}");
        }).then(() => {
            const stray = document.getElementById("ddiagram-warm-up");
            if (stray) stray.remove();
        }).catch(() => {});
        loadPlots().catch(() => {});
    };

    // Pictures ----------------------------------------------------------------------------------------

    // Lays out short texts without diagrams or plots ([{text, size, width}], sizes in CSS pixels) one below
    // the other, once their fonts and images are ready, and posts "pictures": the top and height of each
    // text's box (or its error), and where two markers in the colour of this render's number lie: the view
    // takes a picture of the page and knows it shows this render when both markers have that colour.
    function markerColour(generation) {
        return "rgb(" + (generation & 255) + ", " + ((generation >> 8) & 255) + ", 170)";
    }

    window.renderPictures = async function (items) {
        const generation = ++renderGeneration;
        let holder = document.getElementById("pictures");
        if (!holder) {
            holder = document.createElement("div");
            holder.id = "pictures";
            document.body.appendChild(holder);
        }
        holder.replaceChildren();
        const boxes = [];
        let widest = 0;
        for (const item of Array.isArray(items) ? items : []) {
            const box = document.createElement("div");
            box.className = "picture";
            box.style.width = item.width + "px";
            box.style.fontSize = item.size + "px";
            widest = Math.max(widest, item.width);
            try {
                box.innerHTML = DOMPurify.sanitize(marked.parse(typeof item.text === "string" ? item.text : ""),
                                                   purifyOptions);
                keepInlineImagesOnly(box);
                typesetMaths(box);
                boxes.push({ box: box });
            } catch (e) {
                box.replaceChildren();
                boxes.push({ box: box, error: (e && e.message) ? e.message : String(e) });
            }
            holder.appendChild(box);
        }
        holder.getBoundingClientRect();
        await document.fonts.ready;
        await Promise.all(Array.from(holder.querySelectorAll("img"), (img) => img.decode().catch(() => {})));
        if (generation !== renderGeneration) return;
        const top = holder.getBoundingClientRect().top;
        const placed = boxes.map((b) => {
            const r = b.box.getBoundingClientRect();
            return b.error !== undefined ? { error: b.error }
                                         : { top: Math.floor(r.top - top), height: Math.ceil(r.height) };
        });
        const height = Math.ceil(holder.getBoundingClientRect().height);
        const left = Math.ceil(widest) + 4;
        for (const y of [0, Math.max(0, height - 4)]) {
            const marker = document.createElement("div");
            marker.className = "picture-marker";
            marker.style.cssText = "left:" + left + "px; top:" + y + "px; background:" + markerColour(generation);
            holder.appendChild(marker);
        }
        post("pictures", { boxes: placed, height: height, marker: left });
    };

    // Colours follow the program's palette: the view passes them in as CSS custom properties.
    window.setColors = function (map) {
        colours = map || {};
        for (const key of Object.keys(colours)) {
            if (key !== "dark" && /^[a-z0-9-]+$/.test(key) && /^#[0-9a-fA-F]{6,8}$/.test(String(colours[key])))
                document.documentElement.style.setProperty("--" + key, colours[key]);
        }
    };

    // Links never navigate the page itself: the view decides what opens, and only on a click.
    document.addEventListener("click", (event) => {
        const a = event.target.closest ? event.target.closest("a") : null;
        if (a && !/^(https?:|mailto:)/i.test(a.getAttribute("href") || "")) event.preventDefault();
    });

    new ResizeObserver(() => reportHeight(false)).observe(document.getElementById("content"));
    document.fonts.ready.then(() => reportHeight(false));
    post("ready");
})();
