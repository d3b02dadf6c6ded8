#!/usr/bin/env python3
"""Writes res/colors/141.xml: the six built-in colour schemes and the three palettes of the colour dialogs.

This script is the maintained source of that file: change a colour here and run it again.

Every window draws with a colour-table index (20 the background, 21 the text, 28 up ...). Below, each index the
program draws with gets a role (what it colours), and each scheme gives every role a colour. Schemes 0 and 3 are
dark (black and navy), schemes 1, 2, 4 and 5 light (white, cream, grey, pale blue); up is red and down green, as
Taiwan's markets show them. An index no window reads yet keeps the scheme's text colour.

Usage: scripts/make-colorset.py [output]     (default: res/colors/141.xml beside this script's folder)
"""

import colorsys
import os
import sys

COLOR_COUNT = 560
STYLE_TEXT = 370  # these two entries carry texts, not colours
VIEW_TEXT = 382


# The six schemes: 0 and 3 dark, the others light.
DARK = [True, False, False, True, False, False]

# Each scheme's own tones, one column per scheme (0 black, 1 white, 2 cream, 3 navy, 4 grey, 5 pale blue).
# back: window background; text: plain text; dim: chart and axis texts; panel: chart areas and stripes;
# raised: heading rows and boxes; frame: frame lines and tab gaps; border: grid lines and chart frames;
# select: selected and hot cells; heading: heading-row text; symbol: symbol names; up/down: rising and falling;
# up_back/down_back: the limit-price boxes; limit_up/limit_down: their texts; negative: signed texts below zero;
# status2/3/7: backgrounds of symbols in the quote states 2, 3 and 7.
TONES = {
    'back': [(0, 0, 0), (255, 255, 255), (246, 246, 238), (0, 0, 64), (250, 250, 250), (238, 244, 250)],
    'text': [(255, 255, 255), (0, 0, 0), (32, 32, 32), (230, 230, 230), (16, 16, 16), (20, 30, 50)],
    'dim': [(200, 200, 200), (60, 60, 60), (80, 80, 80), (180, 180, 220), (90, 90, 90), (70, 80, 100)],
    'panel': [(32, 32, 48), (228, 232, 240), (232, 228, 214), (16, 16, 100), (238, 238, 238), (220, 230, 242)],
    'raised': [(44, 44, 56), (220, 224, 232), (214, 210, 196), (24, 24, 120), (230, 230, 230), (210, 222, 236)],
    'frame': [(40, 40, 40), (220, 224, 232), (214, 210, 196), (0, 0, 96), (230, 230, 230), (210, 222, 236)],
    'border': [(64, 64, 64), (208, 208, 208), (200, 196, 180), (40, 40, 120), (215, 215, 215), (196, 208, 224)],
    'select': [(40, 40, 100), (200, 220, 255), (255, 236, 180), (60, 60, 160), (210, 230, 250), (180, 210, 245)],
    'heading': [(220, 220, 160), (40, 40, 90), (80, 60, 20), (255, 244, 95), (16, 16, 16), (20, 50, 100)],
    'symbol': [(255, 255, 0), (0, 0, 128), (0, 64, 128), (255, 244, 95), (30, 30, 30), (20, 40, 90)],
    'up': [(255, 64, 64), (220, 0, 0), (204, 0, 0), (255, 96, 96), (230, 30, 30), (210, 20, 40)],
    'down': [(0, 220, 0), (0, 140, 0), (0, 128, 64), (64, 224, 64), (20, 150, 60), (0, 130, 90)],
    'up_back': [(160, 0, 0), (255, 210, 210), (255, 210, 210), (160, 0, 0), (255, 210, 210), (255, 210, 210)],
    'down_back': [(0, 110, 0), (205, 240, 205), (205, 240, 205), (0, 110, 0), (205, 240, 205), (205, 240, 205)],
    'limit_up': [(255, 255, 255), (170, 0, 0), (160, 0, 0), (255, 255, 255), (180, 0, 0), (170, 0, 20)],
    'limit_down': [(255, 255, 255), (0, 100, 0), (0, 96, 48), (255, 255, 255), (0, 100, 30), (0, 96, 60)],
    'negative': [(255, 80, 80), (200, 0, 0), (200, 0, 0), (255, 80, 80), (200, 0, 0), (200, 0, 0)],
    'status2': [(153, 51, 153), (255, 211, 164), (255, 211, 164), (153, 51, 153), (255, 211, 164), (255, 211, 164)],
    'status3': [(0, 102, 204), (255, 245, 109), (255, 245, 109), (0, 102, 204), (255, 245, 109), (255, 245, 109)],
    'status7': [(96, 96, 96), (220, 220, 220), (220, 220, 220), (96, 96, 96), (220, 220, 220), (220, 220, 220)],
}

# The FX table's cells, one column per scheme, picked by eye for each background rather than taken from the tones
# above: grid lines, heading text and fill, even and odd rows, cell text, the diagonal (a currency against itself)
# and a rate that has just changed.
FX_TABLE = {
    338: [(96, 96, 96), (160, 160, 160), (170, 170, 150), (70, 70, 140), (180, 180, 180), (160, 180, 210)],
    339: [(255, 255, 0), (0, 0, 128), (0, 64, 128), (255, 244, 95), (30, 30, 30), (20, 40, 90)],
    340: [(32, 32, 64), (220, 228, 240), (226, 226, 206), (20, 20, 100), (225, 225, 225), (210, 224, 242)],
    342: [(16, 16, 16), (255, 255, 255), (250, 250, 244), (0, 0, 72), (250, 250, 250), (246, 250, 254)],
    343: [(32, 32, 32), (242, 246, 250), (238, 238, 226), (10, 10, 90), (240, 240, 240), (230, 238, 248)],
    344: [(230, 230, 230), (0, 0, 0), (32, 32, 32), (230, 230, 230), (16, 16, 16), (20, 30, 50)],
    345: [(64, 64, 64), (200, 200, 200), (205, 205, 190), (50, 50, 120), (205, 205, 205), (190, 206, 226)],
    346: [(120, 40, 40), (255, 220, 160), (255, 214, 150), (140, 60, 40), (255, 220, 150), (255, 222, 160)],
}

# Colours that do not follow a scheme's own tones, each as (dark schemes, light schemes): on a light background
# the same hue is darker so that it shows.
ACCENTS = {
    # The performance chart's lines of its other symbols (indices 372 to 377).
    'performance': [
        ((255, 200, 0), (200, 120, 0)), ((0, 220, 255), (0, 128, 192)), ((255, 96, 255), (190, 0, 190)),
        ((96, 255, 96), (0, 150, 0)), ((255, 128, 64), (220, 60, 0)), ((160, 160, 255), (80, 80, 200)),
    ],
    # The 25 lines of the multi-symbol charts (indices 79 to 88, then 134 to 148).
    'lines': [
        ((255, 255, 0), (190, 150, 0)), ((255, 0, 255), (200, 0, 200)), ((0, 255, 255), (0, 150, 170)),
        ((255, 128, 0), (230, 110, 0)), ((128, 128, 255), (70, 70, 230)), ((0, 255, 0), (0, 160, 0)),
        ((255, 0, 0), (220, 0, 0)), ((255, 255, 255), (60, 60, 60)), ((128, 255, 128), (100, 150, 0)),
        ((255, 128, 192), (220, 80, 150)), ((192, 192, 0), (150, 150, 0)), ((0, 160, 160), (0, 128, 128)),
        ((160, 80, 255), (130, 50, 220)), ((255, 200, 120), (200, 130, 40)), ((120, 200, 255), (40, 130, 210)),
        ((200, 120, 80), (160, 90, 50)), ((80, 200, 120), (40, 150, 90)), ((255, 96, 160), (230, 60, 130)),
        ((160, 160, 160), (128, 128, 128)), ((96, 96, 255), (50, 50, 200)), ((255, 160, 0), (220, 140, 0)),
        ((0, 128, 255), (0, 100, 220)), ((192, 0, 192), (160, 0, 160)), ((128, 255, 255), (0, 170, 190)),
        ((255, 224, 160), (170, 130, 60)),
    ],
    # The K-line chart's eight moving averages, and the cycle of the indicators' lines.
    'averages': [
        ((255, 220, 0), (150, 100, 0)), ((255, 96, 255), (190, 0, 190)), ((0, 210, 255), (0, 110, 170)),
        ((255, 150, 40), (190, 80, 0)), ((150, 130, 255), (110, 70, 220)), ((180, 180, 180), (100, 100, 100)),
        ((255, 128, 170), (200, 40, 110)), ((128, 200, 255), (40, 100, 180)),
    ],
    'indicators': [
        ((255, 220, 0), (150, 100, 0)), ((255, 96, 255), (190, 0, 190)), ((0, 210, 255), (0, 110, 170)),
        ((255, 150, 40), (190, 80, 0)), ((150, 130, 255), (110, 70, 220)), ((128, 200, 255), (40, 100, 180)),
        ((255, 128, 170), (200, 40, 110)), ((180, 180, 180), (100, 100, 100)),
    ],
    # The nine link groups of the pane frames.
    'groups': [
        ((255, 80, 80), (220, 0, 0)), ((255, 220, 0), (200, 150, 0)), ((0, 220, 0), (0, 150, 0)),
        ((0, 200, 255), (0, 150, 200)), ((96, 128, 255), (40, 80, 220)), ((255, 80, 255), (200, 0, 200)),
        ((255, 150, 0), (230, 110, 0)), ((180, 180, 180), (110, 110, 110)), ((160, 110, 255), (120, 60, 220)),
    ],
    'price_line': ((96, 208, 255), (0, 90, 200)),
    'average': ((255, 208, 0), (210, 140, 0)),
    'volume': ((190, 150, 60), (90, 110, 150)),
    'reference': ((128, 128, 128), (150, 150, 150)),
    'caption': ((170, 170, 180), (100, 100, 110)),
    'tab': ((96, 96, 112), (120, 130, 150)),
    'tab_active': ((60, 100, 200), (40, 90, 180)),
    'active_frame': ((255, 255, 255), (0, 0, 0)),
    'flag_frame': ((72, 72, 170), (90, 120, 220)),
    'sort_heading': ((255, 220, 0), (0, 90, 200)),
    'cue_volume': ((64, 48, 0), (255, 240, 180)),
    'selection': ((90, 90, 200), (110, 150, 230)),
    'link': ((100, 180, 255), (0, 70, 200)),
    'hover': ((255, 220, 0), (0, 80, 200)),
    'cdp': ((255, 150, 0), (220, 110, 0)),
    'max_volume': ((190, 150, 60), (90, 110, 150)),
    'cloud_up': ((150, 50, 50), (255, 200, 200)),
    'cloud_down': ((40, 120, 40), (200, 235, 200)),
    'no_state': ((140, 140, 140), (150, 150, 150)),
    'high_low': ((200, 200, 200), (60, 60, 60)),
    'shape_line': ((255, 220, 0), (0, 90, 200)),
    'shape_fill': ((40, 40, 80), (220, 230, 250)),
    'histogram': ((60, 60, 90), (210, 220, 240)),
    'histogram_now': ((100, 70, 30), (250, 220, 180)),
    'histogram_edge': ((110, 110, 150), (130, 140, 180)),
    'histogram_edge_now': ((200, 140, 60), (220, 150, 60)),
    'histogram_text': ((200, 200, 200), (60, 60, 60)),
    'histogram_text_now': ((255, 200, 100), (150, 80, 0)),
    'bid_bar': ((150, 40, 40), (230, 120, 120)),
    'ask_bar': ((30, 120, 30), (110, 190, 110)),
    'bid_title': ((0, 64, 128), (200, 220, 255)),
    'ask_title': ((128, 0, 0), (255, 210, 210)),
    'bid_total': ((0, 40, 80), (225, 235, 255)),
    'ask_total': ((80, 0, 0), (255, 230, 230)),
    'mark_alert': ((255, 150, 0), (220, 110, 0)),
    'mark_simulated': ((0, 210, 210), (0, 140, 150)),
    'mark_delayed': ((255, 220, 0), (180, 130, 0)),
    'mark_end_of_day': ((220, 120, 255), (140, 60, 200)),
    'mark_closed': ((160, 160, 160), (120, 120, 120)),
    # The big captions of the intraday chart: before the open, after the close, halted, delayed open, trial
    # matching; then a quote state's caption, the close's data and any other.
    'captions': [
        ((100, 180, 255), (40, 110, 200)), ((180, 140, 255), (120, 70, 200)), ((255, 150, 0), (220, 110, 0)),
        ((255, 200, 0), (180, 130, 0)), ((0, 210, 210), (0, 140, 150)),
    ],
    'caption_state': ((255, 150, 0), (220, 110, 0)),
    'caption_end_of_day': ((170, 170, 170), (120, 120, 120)),
    'caption_other': ((220, 220, 120), (140, 140, 60)),
}

# The quote-state badges: white text on a strong fill in every scheme (states 2, 7 and 3, then field 12's 1 and 2).
BADGE_TEXT = (255, 255, 255)
BADGE_FILLS = [(153, 51, 153), (96, 96, 96), (0, 102, 204), (200, 100, 0), (0, 128, 128)]


def pick(colours, dark):
    """The dark or the light colour of an accent, or of each entry of a list of them."""
    if isinstance(colours, list):
        return [pair[0 if dark else 1] for pair in colours]
    return colours[0 if dark else 1]


def mix(a, b, weight):
    """a moved towards b by weight (0 to 1)."""
    return tuple(int(round(x + (y - x) * weight)) for x, y in zip(a, b))


# The inspect strip's band behind its area titles (299), one per scheme: a step off the scheme's background that
# the titles' text colour reads on.
INSPECT_TITLE_BAND = [(48, 48, 96), (208, 216, 232), (220, 214, 190), (40, 40, 140), (220, 220, 220), (196, 212, 232)]


def scheme_colours(number):
    """The 560 colours of one scheme, index by index."""
    dark = DARK[number]
    s = {tone: colours[number] for tone, colours in TONES.items()}
    a = {role: pick(colours, dark) for role, colours in ACCENTS.items()}
    c = [s['text']] * COLOR_COUNT

    def put(indices, colour):
        for i in indices:
            c[i] = colour

    # Pane frames, page splitters and tabs.
    put([0, 2, 12], s['frame'])               # inner frame line, inactive frame, splitter and tab gaps
    put([1], a['active_frame'])               # the active frame's outline
    for group, colour in enumerate(a['groups']):
        c[3 + group] = colour                 # link groups 0 to 8
    put([42, 396], a['tab'])                  # horizontal and vertical tabs
    put([43, 397], a['tab_active'])
    put([46], (40, 40, 100))                  # printed page header: dark ink on paper in every scheme

    # Backgrounds and texts every window shares.
    put([20, 206], s['back'])
    put([21, 27, 281], s['text'])             # text, flat values, the tools' value labels
    put([22, 74], s['dim'])                   # chart titles, axis texts and hour marks
    put([23], a['link'])
    put([24], s['symbol'])
    put([25], (128, 128, 128))                # a symbol the user is not entitled to
    put([28, 265], s['up'])                   # up; rising candles and bars
    put([29, 266, 285], s['down'])            # down; falling candles and bars
    put([31], s['up_back'])
    put([33], s['down_back'])
    put([347], s['limit_up'])
    put([348], s['limit_down'])
    put([67], s['negative'])
    put([34], a['cue_volume'])                # the quote table's volume cue
    put([35, 41, 302, 399, 435, 462, 463, 205], s['panel'])  # cell highlight, chart areas, bar backs
    put([436, 203], s['raised'])
    put([349, 204], a['selection'])           # selected rows and the chart's selection frame
    put([202], a['hover'])

    # Grids: heading row, stripes, edges and combo boxes.
    edge_light = mix(s['raised'], (255, 255, 255), 0.35 if dark else 1.0)
    edge_dark = mix(s['raised'], (0, 0, 0), 0.7 if dark else 0.35)
    put([50, 64], s['raised'])                # heading row, combo box face
    put([51], s['select'])                    # the heading cell under the mouse
    put([52], edge_light)
    put([53, 55], edge_dark)
    put([54], mix(edge_light, (255, 255, 255), 0.3))
    put([56], s['heading'])                   # heading text
    put([57], s['text'])                      # the cursor row's mark
    put([58, 124], s['panel'])                # even rows, first group fill
    put([59], s['back'])                      # odd rows
    put([125], s['raised'])                   # second group fill
    put([60], a['flag_frame'])
    put([61, 65, 66, 70, 73, 126, 127, 130, 301, 395, 482], s['border'])  # grid lines, frames, sub-title fill
    put([62], s['text'])                      # sub-title text on its fill
    put([63], s['text'])                      # combo box text
    put([90], a['reference'])                 # the reference price line
    put([91, 92, 120], a['caption'])          # captions of the boards and the tick tables
    put([467], a['sort_heading'])             # heading of a column sorted in real time

    # Intraday chart: price line (by direction or one colour), average, volume, marks and captions.
    put([75], a['volume'])
    put([76], s['up'])
    put([77], s['down'])
    put([78], a['price_line'])
    put([476], a['average'])
    put([423], mix(s['up'], s['back'], 0.4))  # working buy and sell orders, then fills
    put([424], mix(s['down'], s['back'], 0.4))
    put([425], s['up'])
    put([426], s['down'])
    put([441, 442], a['cdp'])
    put([443], s['up'])                       # the day's highest and lowest price, the largest minute volume
    put([444], s['down'])
    put([445], a['max_volume'])
    for i, colour in enumerate(a['captions']):
        c[540 + i] = colour
    put([548], a['caption_state'])
    put([549], a['caption_end_of_day'])
    put([152], a['caption_other'])

    # Lines of the multi-symbol charts, of the analysis curves and of the K-line chart's averages and indicators.
    for n, colour in enumerate(a['lines']):
        c[79 + n if n < 10 else 124 + n] = colour
    for n in range(12):
        c[450 + n] = a['lines'][n]
    for n, colour in enumerate(a['averages']):
        c[215 + n] = colour
    cycle = a['indicators']
    for i in range(223, 265):
        c[i] = cycle[(i - 223) % len(cycle)]
    put([262], a['cloud_up'])                 # the two sides of the cloud
    put([263], a['cloud_down'])
    put([264], cycle[2])                      # the third line of the up-down bars
    put([267], a['no_state'])
    put([268], cycle[5])                      # the MACD's further lines
    for i in range(269, 281):                 # the line drawing tools
        c[i] = cycle[(i - 269) % len(cycle)]
    put([283], a['high_low'])                 # bars drawn high to low
    put([288, 289], a['shape_line'])          # rectangle and circle
    put([291, 292], a['shape_fill'])
    put([293], a['histogram'])                # price-volume histogram, each then for the reference's bin
    put([294], a['histogram_now'])
    put([295], a['histogram_edge'])
    put([296], a['histogram_edge_now'])
    put([297], a['histogram_text'])
    put([298], a['histogram_text_now'])

    # Quote boards and the bid/ask ladder.
    put([307], a['bid_bar'])
    put([308], a['ask_bar'])
    put([365], a['bid_title'])
    put([366], a['ask_title'])
    put([367], a['bid_total'])
    put([368], a['ask_total'])
    put([464, 465], s['text'])                # section titles of the market panes

    # Quote states: symbol backgrounds, small marks and the badges' texts and fills.
    put([468], s['status2'])
    put([471], s['status3'])
    put([477], s['status7'])
    put([470], a['mark_alert'])
    put([474], a['mark_simulated'])
    put([545], a['mark_delayed'])
    put([546], a['mark_end_of_day'])
    put([547], a['mark_closed'])
    put(range(550, 555), BADGE_TEXT)
    for i, colour in enumerate(BADGE_FILLS):
        c[555 + i] = colour

    # The option chain: the band of its side captions, the strike strip's even and odd rows, the at-the-money
    # strike.
    put([211], s['raised'])
    put([212], s['panel'])
    put([213], s['back'])
    put([466], a['hover'])

    # The link page: caption text and frame, link texts and the link under the mouse.
    put([336], a['caption'])
    put([337, 330], s['border'])
    put([335], s['text'])
    put([331], s['back'])
    put([334], a['link'])

    # The FX table (341 is not read and keeps the text colour).
    for index, colours in FX_TABLE.items():
        c[index] = colours[number]

    # The performance chart's lines, one colour each.
    for i, colour in enumerate(a['performance']):
        c[372 + i] = colour

    # The cheque-rate time-and-sales list: rows of status 0 on alternating tones, a corrected record tinted
    # towards the link colour, a cancelled one towards amber; its titles and grid lines.
    put([385], s['back'])
    put([384], s['panel'])
    put([299], INSPECT_TITLE_BAND[number])
    put([379], mix(s['back'], a['link'], 0.3))
    put([380], mix(s['back'], (170, 100, 0), 0.35))
    put([386], s['raised'])
    put([387], s['heading'])
    put([388], s['frame'])

    # Two-state buttons of the alert views: faces, border (above), texts.
    put([480], s['raised'])
    put([481], s['select'])
    put([483, 484], s['text'])
    return c


def hex_colour(rgb):
    return '#%02x%02x%02x' % rgb


def palette(rows):
    """One palette of the colour dialogs: 16 hues in each of four (saturation, value) rows."""
    out = []
    for saturation, value in rows:
        for hue in range(16):
            r, g, b = colorsys.hsv_to_rgb(hue / 16, saturation, value)
            out.append(tuple(int(round(x * 255)) for x in (r, g, b)))
    return out


PALETTES = [
    [(1.0, 0.698), (1.0, 1.0), (0.698, 1.0), (0.4, 1.0)],
    [(0.822, 0.596), (0.825, 0.851), (0.548, 0.894), (0.3, 0.941)],
    [(0.62, 0.506), (0.622, 0.725), (0.388, 0.808), (0.203, 0.89)],
]

# The HTML pages' style sheet; class t10 is the paragraph of the program's own message pages (a page refused, a
# profile without data), centred below the top in the large size.
STYLE = ('body{background:%s;color:%s;font-size:[FONTSIZE_NORMAL]px}small{font-size:[FONTSIZE_SMALL]px}'
         'big{font-size:[FONTSIZE_LARGE]px}.xs{font-size:[FONTSIZE_XSMALL]px}.xxs{font-size:[FONTSIZE_XXSMALL]px}'
         '.xxxs{font-size:[FONTSIZE_XXXSMALL]px}'
         '.t10{text-align:center;margin-top:2em;font-size:[FONTSIZE_LARGE]px}')


def document():
    lines = ["<?xml version='1.0' encoding='utf-8'?>", '<Result>']
    for number in range(len(DARK)):
        colours = scheme_colours(number)
        lines.append("<Colorset style='%d'>" % number)
        for i, (r, g, b) in enumerate(colours):
            if i in (STYLE_TEXT, VIEW_TEXT):
                continue
            lines.append("  <color ID='%d' R='%d' G='%d' B='%d'/>" % (i, r, g, b))
        back, text = hex_colour(TONES['back'][number]), hex_colour(TONES['text'][number])
        lines.append("  <color ID='%d'><BlockData>%s</BlockData></color>" % (STYLE_TEXT, STYLE % (back, text)))
        lines.append("  <color ID='%d'><BlockData>background=%s;text=%s</BlockData></color>" % (VIEW_TEXT, back, text))
        lines.append('</Colorset>')
    lines.append('<SelectSymbolColor>')
    for rows in PALETTES:
        lines.append('<Palette>')
        for j, rgb in enumerate(palette(rows)):
            lines.append("  <Color List='%d' RGB='(%d,%d,%d)'/>" % ((j,) + rgb))
        lines.append('</Palette>')
    lines.append('</SelectSymbolColor>')
    lines.append('</Result>')
    return '\n'.join(lines) + '\n'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'res', 'colors', '141.xml')
    with open(target, 'w', encoding='utf-8', newline='\n') as out:
        out.write(document())


if __name__ == '__main__':
    main()
