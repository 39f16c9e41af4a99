"""What a person does with Verticello, as steps over a harness Session, and
the pictures it should then show. Coordinates are client-area pixels of the
window they belong to.
"""

import math

from harness import E2EFailure, WHITE, rgb

MAIN = "Verticello Editor rev. 1"
OUTPUT = "Output Window"
WEIGHT_DIALOG = "Peso dell'arco"
APP_CAPTION = "Verticello"
GRAPH_CAPTION = "K\u00f6nisberg"

BLACK = (0, 0, 0)
PALETTE = [rgb(c) for c in (0xFFFFFF, 0xC4C4C4, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000,
                            0xFFFF00, 0x00FFFF, 0xFF00FF, 0x0080FF, 0x428000)]
FIRST_VERTEX_PEN = rgb(0x00C8C8)
TREE = (70, 165, 74)
BACK = (15, 71, 219)
CYCLE = (204, 0, 0)
CROSS = (210, 33, 23)
FORWARD = (182, 52, 172)
UNCLASSIFIED = BLACK
RUBBER_BAND = rgb(0x00FF00)

# Menu commands as keys: Alt+mnemonic opens the popup with its first item
# active; items without a mnemonic are reached with Down, or with Up from the
# first item round to the last ones.
ADD_VERTEX = ("alt+e", "v")
ADD_EDGE = ("alt+e", "a")
COMPLETE_GRAPH = ("alt+e", "Up", "Up", "Return")
SNAP_TO_GRID = ("alt+e", "Up", "Return")
CLEAR = ("alt+f", "c")
EXIT = ("alt+f", "x")
UNDIRECTED = ("alt+f", "n", "n")
DIRECTED = ("alt+f", "n", "o")
WEIGHTED = ("alt+f", "n", "p")
DFS = ("alt+a", "d")
BELLMAN_FORD = ("alt+a", "Down", "Down", "Down", "Return")
COLOURING = ("alt+a", "Down", "Down", "Down", "Down", "Return")
CLIQUE = ("alt+a", "Down", "Down", "Down", "Down", "Down", "Return")


def expect(condition, message):
    if not condition:
        raise E2EFailure(message)


def near(shot, window, cx, cy, colour, radius=2):
    """True when a pixel within radius (a square) of the point has the colour."""
    x, y = window.screen(cx, cy)
    return any(shot.pixel(x + dx, y + dy) == colour
               for dy in range(-radius, radius + 1) for dx in range(-radius, radius + 1))


def run_length(shot, window, cx, cy, colour, vertical):
    """Length of the run of the colour through the point, going across a line:
    vertically through a horizontal line, or horizontally through a vertical one."""
    x, y = window.screen(cx, cy)
    step = (0, 1) if vertical else (1, 0)
    # Start from the nearest matching pixel within 3 of the point.
    for offset in sorted(range(-3, 4), key=abs):
        px, py = x + step[0] * offset, y + step[1] * offset
        if shot.pixel(px, py) == colour:
            break
    else:
        return 0
    length = 1
    for sign in (1, -1):
        n = 1
        while shot.pixel(px + sign * n * step[0], py + sign * n * step[1]) == colour:
            n += 1
        length += n - 1
    return length


def fill(shot, window, vertex):
    """The fill of a vertex disk, read in its upper-right quarter, which holds
    neither the letter nor the annotations."""
    return window.pixel(shot, vertex[0] + 12, vertex[1] - 12)


def outline_at(shot, window, vertex, colour):
    x, y = vertex
    return near(shot, window, x, y - 25, colour) and near(shot, window, x + 25, y, colour)


def edge_point(tail, head, bent, t):
    """A point of the drawn directed edge at parameter t: the cubic through the
    tail, the control point twice and the head, the control point being half
    the tail-to-head vector turned by 15 degrees when the opposite edge exists."""
    theta = math.pi / 12 if bent else 0.0
    dx, dy = head[0] - tail[0], head[1] - tail[1]
    kx = tail[0] + int((dx * math.cos(theta) - dy * math.sin(theta)) * 0.5)
    ky = tail[1] + int((dx * math.sin(theta) + dy * math.cos(theta)) * 0.5)
    u = 1 - t
    x = u ** 3 * tail[0] + 3 * u * t * kx + t ** 3 * head[0]
    y = u ** 3 * tail[1] + 3 * u * t * ky + t ** 3 * head[1]
    return (round(x), round(y))


def edge_drawn(shot, window, tail, head, colour, bent=False, ts=(0.3, 0.45, 0.6)):
    return all(near(shot, window, *edge_point(tail, head, bent, t), colour) for t in ts)


# -- actions ---------------------------------------------------------------

def start(session, minimum_client=(760, 540)):
    """Waits for the main window's first paint and measures its client area."""
    main = session.window(MAIN)

    def painted(shot):
        main.refresh()
        main.measure_client_top(shot)
        status = any(main.pixel(shot, x, y) == BLACK for x in range(0, 110) for y in range(2, 14))
        return status
    session.wait_for_picture("the first paint of the main window", painted)
    width, height = main.width, main.height - main.client_top
    expect(width >= minimum_client[0] and height >= minimum_client[1],
           "the main window's client area is %dx%d, too small for the scenario" % (width, height))
    return main


def command(session, main, keys):
    session.keys(main, *keys)


def make_room(session, window, x, width):
    """Moves and widens a window, so that a picture drawn at its own size
    still fits beside the playback strip (which takes up to half the width)."""
    session.xdotool("windowmove", str(window.id), str(x), str(window.y))
    session.xdotool("windowsize", str(window.id), str(width), str(window.height))
    session.wait_until("the window at %d, %d wide" % (x, width), lambda: (
        window.refresh().x, window.width) == (x, width))


def add_vertices(session, main, points, first_in_graph=False):
    """Clicks each point in add-vertex mode and waits until every new disk is drawn."""
    session.clicks(main, points)

    def drawn(shot):
        pens = [BLACK] * len(points)
        if first_in_graph:
            pens[0] = FIRST_VERTEX_PEN
        return all(outline_at(shot, main, p, pen) for p, pen in zip(points, pens))
    return session.wait_for_picture("vertices at %s" % (points,), drawn)


def drag(session, main, start_point, end_point, steps=4):
    """Press on start, move there in steps with the button held, release at end."""
    session.press(main, *start_point)
    for i in range(1, steps + 1):
        t = i / (steps + 1)
        session.move(main, round(start_point[0] + t * (end_point[0] - start_point[0])),
                     round(start_point[1] + t * (end_point[1] - start_point[1])))
    session.release(main, *end_point)


def answer_weight(session, text=None, key="Return"):
    """Types the weight into the open weight dialog and confirms (or cancels)."""
    dialog = session.window(WEIGHT_DIALOG)
    if text is not None:
        session.type_text(dialog, text)
    session.keys(dialog, key)
    session.wait_gone(WEIGHT_DIALOG)
    return dialog


def add_edge(session, main, tail, head, weight=None):
    """The press-drag-release gesture in add-edge mode; in a weighted graph the
    weight is typed into the dialog that the release opens."""
    drag(session, main, tail, head)
    if weight is not None:
        answer_weight(session, str(weight))


def answer_box(session, caption):
    box = session.window(caption)
    session.keys(box, "Return")
    session.wait_gone(caption)
    return box


def hide_output(session, output):
    session.close_request(output)
    session.wait_until("the output window to be hidden", lambda: not session.mapped(output.id))


def decline_to_save(session):
    """Answers No when the program asks about unsaved changes before it ends."""
    session.wait_until("the program to end or ask", lambda: not session.alive()
                       or session.visible_windows(APP_CAPTION), while_alive=False)
    if not session.alive():
        return
    try:
        box = session.window(APP_CAPTION)
    except E2EFailure:
        if session.alive():
            raise
        return  # it ended without asking after all
    session.keys(box, "Tab", "Return")


def exit_by_menu(session, main):
    command(session, main, EXIT)
    decline_to_save(session)
    code = session.wait_exit()
    expect(code == 0, "E&xit ended the program with code %d" % code)


def exit_by_close_box(session, main):
    session.close_request(main)
    decline_to_save(session)
    code = session.wait_exit()
    expect(code == 0, "the close box ended the program with code %d" % code)


# A directed graph whose depth-first search from A meets every edge class.
DFS_VERTICES = {"A": (100, 120), "B": (300, 120), "C": (300, 320), "D": (100, 320), "E": (500, 320)}
DFS_EDGES = [("A", "B", TREE), ("B", "C", TREE), ("C", "D", TREE),
             ("A", "C", FORWARD), ("D", "A", BACK), ("E", "C", CROSS)]


def draw_dfs_graph(s, main):
    v = DFS_VERTICES
    add_vertices(s, main, [v[k] for k in "ABCDE"], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head, _ in DFS_EDGES:
        add_edge(s, main, v[tail], v[head])
    s.wait_for_picture("the DFS graph's edges", lambda sh: all(
        edge_drawn(sh, main, v[t], v[h], BLACK) for t, h, _ in DFS_EDGES))


def _bands(rows):
    """Groups sorted row numbers into (first, last) runs, allowing 2-row gaps."""
    bands = []
    for y in rows:
        if bands and y - bands[-1][1] <= 3:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return bands


def checked_items(session, main, keys, items, popups=1):
    """Opens a popup by keys and returns the indices of its items that show a
    check mark, read from the popup's pixels: the items are the highlighted
    first row and the bands of dark label text below it; a check mark is dark
    pixels in the column left of the labels. Closes the popups again."""
    session.keys(main, *keys)

    def analyse(shot):
        windows = sorted(session.visible_windows(""), key=lambda w: session.geometry(w)[0])
        if len(windows) != popups:
            return None
        x0, y0, width, height = session.geometry(windows[-1])
        # Read inside the first item, whatever the number of items below it.
        highlight = shot.pixel(x0 + 4, y0 + min(height // 8, 10))

        def dark(x, y):
            return max(shot.pixel(x, y)) < 100
        first = [y for y in range(height) if shot.pixel(x0 + 4, y0 + y) == highlight]
        labels = [y for y in range(first[-1] + 1 if first else 0, height)
                  if any(dark(x0 + x, y0 + y) for x in range(28, width - 4))]
        bands = ([[first[0], first[-1]]] if first else []) + _bands(labels)
        if len(bands) != items:
            return None
        marks = _bands([y for y in range(height)
                        if any(dark(x0 + x, y0 + y) for x in range(6, 24))])
        return [i for i, (top, bottom) in enumerate(bands)
                if any(m[0] <= bottom and m[1] >= top for m in marks)]
    found = session.wait_until("%d items in the popup opened by %s" % (items, " ".join(keys)),
                               lambda: analyse(session._capture("%03d-popup" % session.shots)))
    for _ in range(popups + 1):
        session.keys(main, "Escape")
    session.wait_until("the popups to close", lambda: not session.visible_windows(""))
    return found
