-- Print definitions: documents, their pages, the box master, the fields and lists of the pages,
-- and the print engine's messages. Applied to every database that holds print definitions.
-- Codes compare without regard to case; positions and counters are whole numbers so that pages
-- and fields sort numerically.

CREATE TABLE MI_DEFIMP_DOCUMENTOS (
    ID_DOCUMENTO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS TEXT,
    DES_EUS TEXT,
    MARCAS TEXT COLLATE NOCASE
);

CREATE TABLE MI_DEFIMP_PAGINAS (
    ID_DOCUMENTO TEXT COLLATE NOCASE NOT NULL,
    ORDEN INTEGER NOT NULL,
    ID_PAGINA TEXT COLLATE NOCASE NOT NULL,
    DES_CAS TEXT,
    DES_EUS TEXT,
    FIC_CAS TEXT,
    FIC_EUS TEXT,
    NUM_HOJA TEXT,
    ID_PAG_FTO_COMUN TEXT,
    ORIENTACION TEXT COLLATE NOCASE,
    ANEXO TEXT COLLATE NOCASE,
    ESPECIAL TEXT COLLATE NOCASE,
    VITAL TEXT COLLATE NOCASE,
    TAG TEXT,
    MARCAS TEXT COLLATE NOCASE,
    PRIMARY KEY (ID_DOCUMENTO, ID_PAGINA)
);

CREATE TABLE [PARTIDAS MAESTRO] (
    CONTADOR INTEGER NOT NULL PRIMARY KEY,
    PARTIDA INTEGER,
    TIPO TEXT COLLATE NOCASE
);

CREATE TABLE MI_DEFIMP_CAMPOS (
    ID_DOCUMENTO TEXT COLLATE NOCASE NOT NULL,
    ID_PAGINA TEXT COLLATE NOCASE NOT NULL,
    PX INTEGER,
    PY INTEGER,
    NUM INTEGER,
    CONTADORPARTIDA INTEGER,
    TIPO TEXT COLLATE NOCASE,
    ALINEACION TEXT COLLATE NOCASE,
    VITAL TEXT COLLATE NOCASE,
    TABLA TEXT COLLATE NOCASE,
    TAG TEXT,
    LST_ID TEXT COLLATE NOCASE,
    LST_VITAL TEXT COLLATE NOCASE,
    LST_TIPO TEXT COLLATE NOCASE,
    LST_FTO_COMUN TEXT COLLATE NOCASE
);
CREATE INDEX MI_DEFIMP_CAMPOS_PAGINA ON MI_DEFIMP_CAMPOS (ID_PAGINA, PY, PX);

CREATE TABLE MI_DEFIMP_LISTAS (
    ID_DOCUMENTO TEXT COLLATE NOCASE NOT NULL,
    ID_LISTA TEXT COLLATE NOCASE NOT NULL,
    ID_PAGINA TEXT COLLATE NOCASE NOT NULL,
    CONTADOR INTEGER,
    NUM_LINEAS INTEGER,
    SALTO INTEGER,
    ORIENTACION TEXT COLLATE NOCASE,
    ID_PAGINA_ADICIONAL TEXT COLLATE NOCASE,
    ADI_PX INTEGER,
    ADI_PY INTEGER,
    ADI_NUM_LINEAS INTEGER,
    SUBL_NUMERO INTEGER,
    SUBL_SALTO INTEGER,
    SUBL_TIPO TEXT COLLATE NOCASE,
    CAMPO_LIBRE TEXT
);

-- The common-format box numbers of the lists' total boxes: they keep their printed sequence when
-- a list's sequences are renumbered for the common transmission format.
CREATE TABLE MI_TOTALES_ANEXOS1_2 (
    NUM_PARTIDA INTEGER NOT NULL PRIMARY KEY
);

CREATE TABLE MI_MENSAJES_PROIMP (
    CODIGO TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS TEXT,
    DES_EUS TEXT
);

-- Record layouts of the official document container: one layout per REGISTRO, one field per row
-- in ORDEN order. Every layout starts with its three-character name as identifying field. The
-- widths fix every byte offset of a container: once documents exist, these rows do not change.
CREATE TABLE FORMATO_ZEL (
    REGISTRO TEXT NOT NULL,
    ORDEN INTEGER NOT NULL,
    CAMPO TEXT NOT NULL,
    TIPO TEXT NOT NULL,
    LONGITUD TEXT NOT NULL,
    VAL_DEFECTO TEXT,
    DEFINE_REG TEXT,
    PRIMARY KEY (REGISTRO, ORDEN)
);
INSERT INTO FORMATO_ZEL VALUES ('DEF', 1, 'REG', 'TXT', '3', 'DEF', 'S');
INSERT INTO FORMATO_ZEL VALUES ('DEF', 2, 'TIPO', 'TXT', '3', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('DEF', 3, 'SUBTIPO', 'TXT', '10', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CF1', 1, 'REG', 'TXT', '3', 'CF1', 'S');
INSERT INTO FORMATO_ZEL VALUES ('CF1', 2, 'NUM_WMF', 'NUM', '4', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CF1', 3, 'LONG_RIM', 'NUM', '10', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CF1', 4, 'NUM_RIM', 'NUM', '8', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CF1', 5, 'NUM_VARS', 'NUM', '4', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CAW', 1, 'REG', 'TXT', '3', 'CAW', 'S');
INSERT INTO FORMATO_ZEL VALUES ('CAW', 2, 'COD_WMF', 'TXT', '40', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CAW', 3, 'LON_WMF', 'NUM', '10', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('VR:', 1, 'REG', 'TXT', '3', 'VR:', 'S');
INSERT INTO FORMATO_ZEL VALUES ('VR:', 2, 'VARIABLE', 'TXT', '250', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CF2', 1, 'REG', 'TXT', '3', 'CF2', 'S');
INSERT INTO FORMATO_ZEL VALUES ('CF2', 2, 'LON_XML', 'NUM', '10', '', 'N');
INSERT INTO FORMATO_ZEL VALUES ('CF2', 3, 'NUM_VARS', 'NUM', '4', '', 'N');

-- Texts of the print options and page list dialogs of the official documents.
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TITULO_OPCIONES_IMPRESION', 'Opciones de impresión de BORRADORES', 'ZIRRIBORROAK inprimatzeko aukerak');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ACEPTAR_BOTON', '&Aceptar', '&Onartu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('CANCELAR_BOTON', '&Cancelar', '&Utzi');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('IMPRESORA', '&Impresora', '&Inprimagailua');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('NUM_COPIAS', '&Número de copias', '&Kopia kopurua');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('BORRADOR_PAGINA', 'Imprimir BORRADOR de la página actual', 'Uneko orriaren ZIRRIBORROA inprimatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('BORRADOR_TODAS', 'Imprimir BORRADORES de todas las páginas', 'Orri guztien ZIRRIBORROAK inprimatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('BORRADOR_SELECCION', 'Imprimir BORRADORES de las páginas seleccionadas.', 'Hautatutako orrien ZIRRIBORROAK inprimatu.');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('RANGO', 'Indique las páginas y los rangos separados por comas  p.e: 1, 5, 4-8', 'Adierazi orriak eta tarteak komaz bereizita, adib.: 1, 5, 4-8');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('SELECCION_LISTA', 'Seleccionar de la lista de páginas', 'Orrien zerrendatik hautatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ERROR_RANGO_IMPRESION', 'Las páginas indicadas no son correctas.', 'Adierazitako orriak ez dira zuzenak.');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ERROR_NUM_COPIAS', 'El número de copias debe estar entre 1 y 99.', 'Kopia kopuruak 1 eta 99 artean egon behar du.');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TITULO_LISTA_PAGINAS', 'Páginas del documento', 'Dokumentuaren orriak');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('POS', 'Pos.', 'Pos.');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('PAG', 'Pág.', 'Orr.');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('DESCRIPCION', 'Descripción', 'Deskribapena');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('DEBE_SELECCIONAR_PAGINA', 'Debe seleccionar una página.', 'Orri bat hautatu behar duzu.');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('DEBE_SELECCIONAR_PAGINAS', 'Debe seleccionar alguna página.', 'Orriren bat hautatu behar duzu.');

-- Texts of the print preview and the page view shared with the document viewer.
INSERT INTO MI_MENSAJES_PROIMP VALUES ('PREVISUALIZACION', 'Previsualización del documento', 'Dokumentuaren aurrebista');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('IMPRIMIR', '&Imprimir', '&Inprimatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('CERRAR', '&Cerrar', '&Itxi');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('OBTENER_DECLARACION', '&Obtener declaración', '&Aitorpena lortu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('CANCELAR', '&Cancelar', '&Utzi');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('BORRADOR', 'BORRADOR', 'ZIRRIBORROA');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('MOVER', 'Mover la página', 'Orria mugitu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('CENTRAR', 'Centrar la página', 'Orria erdiratu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('PRIMERA_PAGINA', 'Primera página', 'Lehen orria');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('PAGINA_ANTERIOR', 'Página anterior (RePág)', 'Aurreko orria (RePág)');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('PAGINA_SIGUIENTE', 'Página siguiente (AvPág)', 'Hurrengo orria (AvPág)');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ULTIMA_PAGINA', 'Última página', 'Azken orria');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('BUSCAR_PAGINA', 'Buscar una página en la lista', 'Orri bat zerrendan bilatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('IMPRESION_BORRADOR', 'Imprimir borradores de las páginas', 'Orrien zirriborroak inprimatu');

-- Texts of the document viewer.
INSERT INTO MI_MENSAJES_PROIMP VALUES ('VISOR_IMPRESOS', 'Visor de impresos', 'Inprimakien ikustailea');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('GUARDAR', '&Guardar', '&Gorde');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ERROR_CARGA', 'No se pudo abrir el archivo de impresos:', 'Ezin izan da inprimakien fitxategia ireki:');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ERROR_GUARDAR', 'No se pudo guardar el archivo de impresos:', 'Ezin izan da inprimakien fitxategia gorde:');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('ARCHIVO_EXISTENTE', 'El archivo ya existe. ¿Desea reemplazarlo?', 'Fitxategia badago. Ordeztu nahi duzu?');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('SELECCIONAR_PAG', 'Seleccione la página que desea ver', 'Hautatu ikusi nahi duzun orria');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_ABRIR', 'Abrir un archivo de impresos', 'Inprimakien fitxategi bat ireki');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_CAP_ABRIR', '&Abrir', '&Ireki');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_GUARDAR', 'Guardar el documento en un archivo', 'Dokumentua fitxategi batean gorde');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_CAP_GUARDAR', '&Guardar', '&Gorde');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_BUSCAR', 'Buscar una página en la lista', 'Orri bat zerrendan bilatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_CAP_BUSCAR', '&Buscar', '&Bilatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_IMPRIMIR', 'Imprimir páginas del documento', 'Dokumentuaren orriak inprimatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_CAP_IMPRIMIR', '&Imprimir', '&Inprimatu');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_SALIR', 'Cerrar el visor', 'Ikustailea itxi');
INSERT INTO MI_MENSAJES_PROIMP VALUES ('TLB_CAP_SALIR', '&Salir', '&Irten');
