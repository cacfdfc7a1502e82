-- List windows (filers, declared parties, rentals of a filer and of an operation) and the picker
-- of a rental's declared party: their captions, the columns of their lists (DefGListas) and the
-- grid line of the picker (LST05_ITEM).

-- Columns of the list control's lists: one row per column in position order; dgAncho in twips
-- (0: read but not shown); dgClave "X" marks the key columns that position a row.
CREATE TABLE DefGListas (
  dgNombre      TEXT COLLATE NOCASE NOT NULL,
  dgPosicion    INTEGER NOT NULL,
  dgAlineacion  TEXT NOT NULL DEFAULT 'I',
  dgMaxLong     INTEGER NOT NULL DEFAULT 0,
  dgAncho       INTEGER NOT NULL DEFAULT 0,
  dgOrigenDato  TEXT NOT NULL,
  dgTipoDato    TEXT NOT NULL DEFAULT 'STR',
  dgTabla       TEXT NOT NULL,
  dgClave       TEXT NOT NULL DEFAULT '',
  dgTextoCAS    TEXT NOT NULL DEFAULT '',
  dgTextoEUS    TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (dgNombre, dgPosicion)
);

INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato, dgTabla,
                        dgClave, dgTextoCAS, dgTextoEUS) VALUES
  ('LST01_ITEM', 1, 'I', 9, 1500, 'C010_NIF', 'STR', 'LST01', 'X', 'NIF', 'IFZ'),
  ('LST01_ITEM', 2, 'I', 40, 6500, 'C020_NOMBRE', 'STR', 'LST01', '', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
  ('LST01_ITEM', 3, 'C', 1, 0, 'MARCA', 'STR', 'LST01', '', 'Marca', 'Marka'),

  ('LST02_ITEM', 1, 'I', 1, 0, 'MARCA', 'STR', 'LST02', '', 'Marca', 'Marka'),
  ('LST02_ITEM', 2, 'I', 9, 0, 'NIF', 'STR', 'LST02', 'X', 'NIF', 'IFZ'),
  ('LST02_ITEM', 3, 'I', 5, 0, 'COD_REP', 'STR', 'LST02', 'X', 'Código de representado', 'Ordezkatuaren kodea'),
  ('LST02_ITEM', 4, 'D', 9, 0, 'COD_OPER', 'LNG', 'LST02', 'X', 'Operación', 'Eragiketa'),
  ('LST02_ITEM', 5, 'I', 9, 1300, 'NIF_VISIBLE', 'STR', 'LST02', '', 'NIF', 'IFZ'),
  ('LST02_ITEM', 6, 'I', 40, 4200, 'NOMBRE', 'STR', 'LST02', '', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
  ('LST02_ITEM', 7, 'C', 5, 900, 'PROVINCIA_PAIS_COD', 'STR', 'LST02', '', 'Prov./País', 'Prob./Herr.'),
  ('LST02_ITEM', 8, 'C', 1, 700, 'CLAVE_OPER', 'STR', 'LST02', '', 'Clave', 'Gakoa'),
  ('LST02_ITEM', 9, 'D', 15, 1700, 'IMPORTE_OPER', 'IMP', 'LST02', '', 'Importe', 'Zenbatekoa'),
  ('LST02_ITEM', 10, 'I', 9, 1300, 'NIF_REP', 'STR', 'LST02', '', 'NIF representante', 'Ordezkariaren IFZ'),

  ('LST03_ITEM', 1, 'D', 9, 0, 'COD_ARREN', 'LNG', 'LST03', 'X', 'Código', 'Kodea'),
  ('LST03_ITEM', 2, 'D', 9, 0, 'COD_OPER', 'LNG', 'LST03', '', 'Operación', 'Eragiketa'),
  ('LST03_ITEM', 3, 'I', 50, 3800, 'VIA', 'STR', 'LST03', '', 'Vía pública', 'Bide publikoa'),
  ('LST03_ITEM', 4, 'I', 5, 900, 'NUMERO', 'STR', 'LST03', '', 'Número', 'Zenbakia'),
  ('LST03_ITEM', 5, 'I', 30, 2200, 'MUNICIPIO', 'STR', 'LST03', '', 'Municipio', 'Udalerria'),
  ('LST03_ITEM', 6, 'D', 15, 1700, 'IMPORTE_OPER', 'IMP', 'LST03', '', 'Importe', 'Zenbatekoa'),

  ('LST04_ITEM', 1, 'I', 1, 0, 'MARCA', 'STR', 'LST04', '', 'Marca', 'Marka'),
  ('LST04_ITEM', 2, 'I', 9, 0, 'NIF', 'STR', 'LST04', '', 'NIF', 'IFZ'),
  ('LST04_ITEM', 3, 'I', 5, 0, 'COD_REP', 'STR', 'LST04', '', 'Código de representado', 'Ordezkatuaren kodea'),
  ('LST04_ITEM', 4, 'D', 9, 0, 'COD_OPER', 'LNG', 'LST04', '', 'Operación', 'Eragiketa'),
  ('LST04_ITEM', 5, 'D', 9, 0, 'COD_ARREN', 'LNG', 'LST04', 'X', 'Código', 'Kodea'),
  ('LST04_ITEM', 6, 'I', 5, 0, 'PROVINCIA_PAIS_COD', 'STR', 'LST04', '', 'Prov./País', 'Prob./Herr.'),
  ('LST04_ITEM', 7, 'I', 9, 1300, 'NIF_VISIBLE', 'STR', 'LST04', '', 'NIF', 'IFZ'),
  ('LST04_ITEM', 8, 'I', 40, 3300, 'NOMBRE', 'STR', 'LST04', '', 'Arrendador / arrendatario', 'Errentatzailea / errentaria'),
  ('LST04_ITEM', 9, 'I', 50, 2800, 'VIA', 'STR', 'LST04', '', 'Vía pública', 'Bide publikoa'),
  ('LST04_ITEM', 10, 'I', 30, 1600, 'MUNICIPIO', 'STR', 'LST04', '', 'Municipio', 'Udalerria'),
  ('LST04_ITEM', 11, 'D', 15, 1600, 'IMPORTE_OPER', 'IMP', 'LST04', '', 'Importe', 'Zenbatekoa');

-- The picker's grid line binds every property of LST05_ITEM in its definition order.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('LST05_ITEM', 'LST05_ITEM', 'MARCA', 'col', 1, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF', 'col', 2, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF_REP', 'col', 3, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF_VISIBLE', 'col', 4, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'COD_REP', 'col', 5, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'COD_OPER', 'col', 6, 'TEXTBOX', 'NUMERO', 'DER'),
  ('LST05_ITEM', 'LST05_ITEM', 'TIPO_DECLARADO', 'col', 7, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NOMBRE', 'col', 8, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'IMPORTE_OPER', 'col', 9, 'TEXTBOX', 'IMPORTE', 'DER'),
  ('LST05_ITEM', 'LST05_ITEM', 'PROVINCIA_PAIS_COD', 'col', 10, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF_DEC', 'col', 11, 'TEXTBOX', '', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_DECLARANTE_LISTA', 'F_DECLARANTE_LISTA', -1, 'Declarantes', 'Aitortzaileak', 'FORM'),
  ('F_DECLARANTE_LISTA', 'lblTitulo', 0, 'Lista de declarantes', 'Aitortzaileen zerrenda', 'LABEL'),
  ('F_DECLARANTE_LISTA', 'LblDat', 0, 'Declarantes de la declaración anual de operaciones con terceros', 'Hirugarrenekin egindako eragiketen urteko aitorpenaren aitortzaileak', 'LABEL'),
  ('F_DECLARANTE_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 3, '&Declarados', 'A&itortuak', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 5, 'Modificar &NIF', '&IFZ aldatu', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 6, '&Arrendamientos', '&Errentamenduak', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 7, '&Otras opciones', 'Beste au&kera batzuk', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 1, '&Escrito de rectificación', '&Zuzenketa-idazkia', 'MENU'),
  ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 2, '&Contestación a requerimiento', '&Errekerimenduari erantzuna', 'MENU'),
  ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 3, '&Recurso de reposición', '&Berraztertzeko errekurtsoa', 'MENU'),

  ('F_DECLARADO_LISTA', 'F_DECLARADO_LISTA', -1, 'Declarados', 'Aitortuak', 'FORM'),
  ('F_DECLARADO_LISTA', 'lblTitulo', 0, 'Lista de declarados', 'Aitortuen zerrenda', 'LABEL'),
  ('F_DECLARADO_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 3, 'Modificar &NIF', '&IFZ aldatu', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 6, '&Arrendamientos', '&Errentamenduak', 'BOTON'),

  ('F_ARRENDAMIENTO_DEC_LISTA', 'F_ARRENDAMIENTO_DEC_LISTA', -1, 'Arrendamientos del declarante', 'Aitortzailearen errentamenduak', 'FORM'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'lblTitulo', 0, 'Arrendamientos de locales de negocio', 'Negozio-lokalen errentamenduak', 'LABEL'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 3, 'Modificar &NIF', '&IFZ aldatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),

  ('F_ARRENDAMIENTO_DDO_LISTA', 'F_ARRENDAMIENTO_DDO_LISTA', -1, 'Arrendamientos del declarado', 'Aitortuaren errentamenduak', 'FORM'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'lblTitulo', 0, 'Lista de arrendadores / arrendatarios', 'Errentatzaileen / errentarien zerrenda', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'Lbl', 0, 'Operaciones de arrendamiento', 'Errentamendu-eragiketak', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'Lbl', 1, 'Valor máximo de la suma', 'Baturaren gehieneko balioa', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'Lbl', 3, 'Suma total', 'Batura guztira', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 3, '&Salir', '&Irten', 'BOTON'),

  ('F_DECLARADO_ARREN_LISTA', 'F_DECLARADO_ARREN_LISTA', -1, 'Escoger declarado', 'Aitortua aukeratu', 'FORM'),
  ('F_DECLARADO_ARREN_LISTA', 'Lbl', 0, 'Escoja el declarado (con operación B de arrendamiento) al que va a asociar el arrendamiento', 'Aukeratu errentamendua zein aitorturi lotuko diozun (B errentamendu-eragiketa duena)', 'LABEL'),
  ('F_DECLARADO_ARREN_LISTA', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_DECLARADO_ARREN_LISTA', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
