.pragma library

// Whether two colours match within `tolerance` (0 to 255) per component.
function near(actual, expected, tolerance) {
    const a = Qt.color(actual)
    const e = Qt.color(expected)
    const t = (tolerance === undefined ? 2 : tolerance) / 255
    return Math.abs(a.r - e.r) <= t && Math.abs(a.g - e.g) <= t && Math.abs(a.b - e.b) <= t
}

// `top` at `alpha` over `bottom`.
function over(top, alpha, bottom) {
    const a = Qt.color(top)
    const b = Qt.color(bottom)
    return Qt.rgba(a.r * alpha + b.r * (1 - alpha), a.g * alpha + b.g * (1 - alpha), a.b * alpha + b.b * (1 - alpha), 1)
}
