#!/usr/bin/env python3
"""Writes the page images of the print module's forms (data/printmodule/IMAGENES), one SVG per
page and language. Coordinates are twips, as the print definitions place their boxes: a box is
drawn around the text of each field (text top at PY, 96 twips per character of the field's width).

    scripts/printmodule_pages.py [output folder]
"""
import os
import sys
from xml.sax.saxutils import escape

W, H = 10772, 15704  # 190 x 277 mm
TITLE = {
    'C': 'Modelo 347 – Declaración anual de operaciones con terceras personas – 2010',
    'E': '347 eredua – Hirugarren pertsonekin egindako eragiketen urteko aitorpena – 2010',
}
COPY = {'C': 'Ejemplar', 'E': 'Alea'}
CHAR = 96


def T(c, e):
    return {'C': c, 'E': e}


# Field boxes: (caption, PX, PY, width in characters); width 0 is a picture area given apart.
PAGES = {
    '347_1': {
        'sub': T('Hoja 1. Declarante y resumen de la declaración', '1. orria. Aitortzailea eta aitorpenaren laburpena'),
        'sections': [
            (T('Declarante', 'Aitortzailea'), 1550, 3000),
            (T('Declaración', 'Aitorpena'), 3150, 4000),
            (T('Resumen de la declaración', 'Aitorpenaren laburpena'), 4150, 5650),
            (T('Representante', 'Ordezkaria'), 5800, 7200),
            (T('Lugar y fecha', 'Tokia eta data'), 7350, 8200),
            (T('Identificación y justificante', 'Identifikazioa eta egiaztagiria'), 8350, 10100),
            (T('Firma', 'Sinadura'), 10250, 12300),
        ],
        'boxes': [
            (T('NIF', 'IFZ'), 400, 2000, 9),
            (T('Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'), 1700, 2000, 40),
            (T('Teléfono', 'Telefonoa'), 6000, 2000, 9),
            (T('Persona de contacto', 'Harremanetarako pertsona'), 400, 2600, 40),
            (T('Correo electrónico', 'Helbide elektronikoa'), 4700, 2600, 50),
            (T('Número identificativo', 'Identifikazio-zenbakia'), 400, 3600, 13),
            (T('Complementaria', 'Osagarria'), 2400, 3600, 1),
            (T('Sustitutiva', 'Ordezkoa'), 4400, 3600, 1),
            (T('Número total de declarados', 'Aitortuen guztizko kopurua'), 400, 4600, 9),
            (T('Importe total anual de las operaciones', 'Eragiketen urteko guztizko zenbatekoa'), 4400, 4600, 22),
            (T('Número total de inmuebles', 'Higiezinen guztizko kopurua'), 400, 5200, 9),
            (T('Importe total de los arrendamientos', 'Errentamenduen guztizko zenbatekoa'), 4400, 5200, 22),
            (T('NIF del representante', 'Ordezkariaren IFZ'), 400, 6200, 9),
            (T('Nombre del representante', 'Ordezkariaren izena'), 1700, 6200, 40),
            (T('Cargo', 'Kargua'), 1700, 6800, 40),
            (T('Localidad', 'Herria'), 400, 7800, 30),
            (T('Día', 'Eguna'), 3600, 7800, 2),
            (T('Mes', 'Hilabetea'), 4200, 7800, 10),
            (T('Año', 'Urtea'), 5400, 7800, 4),
            (T('Número de justificante', 'Egiaztagiriaren zenbakia'), 5700, 9600, 13),
            (T('Control', 'Kontrola'), 400, 9600, 5),
        ],
        'areas': [
            (T('Etiqueta identificativa', 'Identifikazio-etiketa'), 400, 8800, 4900, 600),
            (T('Justificante', 'Egiaztagiria'), 5700, 8800, 4100, 600),
            (T('Firma del declarante o de su representante', 'Aitortzailearen edo ordezkariaren sinadura'), 400, 10700, 9900, 1400),
        ],
    },
    '347_2': {
        'sub': T('Hoja 2. Relación de declarados', '2. orria. Aitortuen zerrenda'),
        'filer': True,
        'table': {
            'top': 3000, 'rows': 10, 'step': 700, 'lines': 2,
            'captions': [
                (T('NIF declarado', 'Aitortuaren IFZ'), 300, 0),
                (T('NIF representante', 'Ordezkariaren IFZ'), 1300, 0),
                (T('Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'), 2300, 0),
                (T('Prov./País', 'Prob./Herr.'), 6300, 0),
                (T('Clave', 'Gakoa'), 6800, 0),
                (T('Importe anual de las operaciones', 'Eragiketen urteko zenbatekoa'), 7300, 0),
                (T('Seguro', 'Asegurua'), 2300, 1),
                (T('Local', 'Lokala'), 2950, 1),
                (T('Importe en metálico', 'Eskudiruzko zenbatekoa'), 3600, 1),
                (T('Inmuebles sujetos a IVA', 'BEZari lotutako higiezinak'), 5800, 1),
                (T('Ejercicio', 'Ekitaldia'), 8400, 1),
            ],
        },
    },
    '347_3': {
        'sub': T('Hoja 3. Arrendamientos de locales de negocio', '3. orria. Negozio-lokalen errentamenduak'),
        'filer': True,
        'table': {
            'top': 3000, 'rows': 10, 'step': 900, 'lines': 3,
            'captions': [
                (T('NIF arrendatario', 'Errentariaren IFZ'), 300, 0),
                (T('NIF representante', 'Ordezkariaren IFZ'), 1300, 0),
                (T('Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'), 2300, 0),
                (T('Importe de las operaciones', 'Eragiketen zenbatekoa'), 6400, 0),
                (T('Situación', 'Egoera'), 8700, 0),
                (T('Referencia catastral', 'Katastroko erreferentzia'), 300, 1),
                (T('Vía', 'Bidea'), 2900, 1),
                (T('Nombre de la vía pública', 'Bide publikoaren izena'), 3500, 1),
                (T('Número', 'Zenbakia'), 8500, 1),
                (T('Localidad', 'Herria'), 300, 2),
                (T('Municipio', 'Udalerria'), 3400, 2),
                (T('Prov.', 'Prob.'), 6450, 2),
                (T('C.P.', 'P.K.'), 7000, 2),
            ],
        },
    },
    '347_B': {
        'sub': T('Hoja de códigos de barras (PDF417)', 'Barra-kodeen orria (PDF417)'),
        'filer': True,
        'boxes': [(T('Hoja', 'Orria'), 9400, 1850, 9)],
        'areas': [(T('Código %d' % i, '%d. kodea' % i), 500, 2500 + (i - 1) * 3200, 9800, 2900)
                  for i in range(1, 5)],
    },
    'HI_1': {
        'sub': T('Hoja informativa de la presentación telemática', 'Aurkezpen telematikoaren informazio-orria'),
        'sections': [(T('Fichero de la presentación', 'Aurkezpenaren fitxategia'), 1550, 3650)],
        'boxes': [
            (T('Fichero', 'Fitxategia'), 400, 2000, 80),
            (T('Tamaño (bytes)', 'Tamaina (byteak)'), 400, 2600, 15),
            (T('Fecha y hora', 'Data eta ordua'), 2700, 2600, 19),
            (T('Control', 'Kontrola'), 5000, 2600, 5),
            (T('Declaraciones', 'Aitorpenak'), 6200, 2600, 6),
            (T('Huella', 'Aztarna'), 400, 3200, 40),
        ],
        'table': {
            'top': 4600, 'rows': 20, 'step': 300, 'lines': 1,
            'captions': [
                (T('NIF', 'IFZ'), 300, 0),
                (T('Declarante', 'Aitortzailea'), 1300, 0),
                (T('Declarados', 'Aitortuak'), 5300, 0),
                (T('Inmuebles', 'Higiezinak'), 6300, 0),
                (T('Importe total', 'Guztizko zenbatekoa'), 7400, 0),
            ],
        },
    },
}


def text(x, y, s, size=110, weight='normal', fill='#333'):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}">{escape(s)}</text>')


def box(x, y, chars):
    return (f'<rect x="{x - 60}" y="{y - 50}" width="{chars * CHAR + 120}" height="290" '
            f'fill="#ffffff" stroke="#555" stroke-width="12"/>')


def page(code, lang):
    p = PAGES[code]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="190mm" height="277mm" viewBox="0 0 {W} {H}">',
           f'<rect x="0" y="0" width="{W}" height="{H}" fill="#ffffff"/>',
           f'<rect x="20" y="20" width="{W - 40}" height="{H - 40}" fill="none" stroke="#333" stroke-width="20"/>',
           f'<rect x="20" y="20" width="{W - 40}" height="880" fill="#e6eef5" stroke="#333" stroke-width="20"/>',
           text(300, 400, TITLE[lang], 190, 'bold', '#1a3a5a'),
           text(300, 720, p['sub'][lang], 150, 'normal', '#1a3a5a')]
    # Copy-label area.
    out.append(f'<rect x="6100" y="1050" width="4100" height="380" fill="#f7f7f7" stroke="#555" '
               f'stroke-width="12" stroke-dasharray="60,40"/>')
    out.append(text(6100, 1010, COPY[lang]))
    for caption, top, bottom in p.get('sections', []):
        out.append(f'<rect x="200" y="{top}" width="{W - 400}" height="{bottom - top}" fill="#fbfcfd" '
                   f'stroke="#1a3a5a" stroke-width="15"/>')
        out.append(text(260, top + 140, caption[lang], 120, 'bold', '#1a3a5a'))
    if p.get('filer'):
        out.append(f'<rect x="200" y="1550" width="{W - 400}" height="650" fill="#fbfcfd" stroke="#1a3a5a" '
                   f'stroke-width="15"/>')
        out.append(box(400, 1850, 9))
        out.append(text(400, 1760, T('NIF del declarante', 'Aitortzailearen IFZ')[lang]))
        out.append(box(1700, 1850, 40))
        out.append(text(1700, 1760, T('Apellidos y nombre o razón social del declarante',
                                      'Aitortzailearen abizenak eta izena edo sozietatearen izena')[lang]))
    for caption, x, y, chars in p.get('boxes', []):
        out.append(box(x, y, chars))
        out.append(text(x, y - 90, caption[lang]))
    for caption, x, y, w, h in p.get('areas', []):
        out.append(f'<rect x="{x - 60}" y="{y - 50}" width="{w + 120}" height="{h + 100}" fill="none" '
                   f'stroke="#999" stroke-width="10" stroke-dasharray="40,30"/>')
        out.append(text(x, y - 90, caption[lang]))
    t = p.get('table')
    if t:
        head = t['top'] - 200 * t['lines'] - 150
        out.append(f'<rect x="200" y="{head}" width="{W - 400}" height="{t["top"] - 80 - head}" fill="#e6eef5" '
                   f'stroke="#1a3a5a" stroke-width="15"/>')
        for caption, x, line in t['captions']:
            out.append(text(x, head + 150 + line * 200, caption[lang], 100))
        for r in range(t['rows'] + 1):
            y = t['top'] - 80 + r * t['step']
            out.append(f'<line x1="200" y1="{y}" x2="{W - 200}" y2="{y}" stroke="#999" stroke-width="10"/>')
    out.append('</svg>')
    return '\n'.join(out) + '\n'


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data',
                                                                   'printmodule', 'IMAGENES')
    os.makedirs(folder, exist_ok=True)
    for code in PAGES:
        for lang in 'CE':
            with open(os.path.join(folder, f'{code}_{lang}.SVG'), 'w', encoding='utf-8') as f:
                f.write(page(code, lang))


if __name__ == '__main__':
    main()
