-- MI_MENSAJES_MODIMP: messages of the paper filing (forms, labels, barcodes) and the texts of the
-- progress window and of the copies (type TXT: never written to the error file).
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('317', 'GRV', 'No se pudieron generar los códigos de barras de la declaración (error {1})', 'Ezin izan dira aitorpenaren barra-kodeak sortu ({1}. errorea)'),
  ('318', 'GRV', 'La declaración necesita más de {1} códigos de barras: es demasiado grande para presentarla en papel; preséntela por Internet', 'Aitorpenak {1} barra-kode baino gehiago behar ditu: handiegia da paperean aurkezteko; aurkeztu Internet bidez'),
  ('319', 'GRV', 'No se pudieron generar las etiquetas identificativa y de justificante de la declaración', 'Ezin izan dira aitorpenaren identifikazio- eta egiaztagiri-etiketak sortu'),
  ('322', 'GRV', 'Proceso cancelado por el usuario', 'Erabiltzaileak prozesua bertan behera utzi du'),
  ('324', 'GRV', 'No se pudo imprimir la declaración: {1}', 'Ezin izan da aitorpena inprimatu: {1}'),
  ('325', 'GRV', 'No se pudieron preparar los ficheros temporales de la impresión: {1}', 'Ezin izan dira inprimaketaren aldi baterako fitxategiak prestatu: {1}'),
  ('341', 'MEN', 'Impresas {1} declaraciones ({2} páginas) en {3}', '{1} aitorpen inprimatu dira ({2} orri) hemen: {3}'),
  ('350', 'TXT', 'Módulo de impresión del modelo 347', '347 ereduaren inprimatze-modulua'),
  ('351', 'TXT', 'Comprobando el fichero de datos', 'Datu-fitxategia egiaztatzen'),
  ('352', 'TXT', 'Declaración {1} de {2}: {3}', '{2} aitorpenetatik {1}.a: {3}'),
  ('353', 'TXT', 'Generando los códigos de barras', 'Barra-kodeak sortzen'),
  ('354', 'TXT', 'Generando las etiquetas', 'Etiketak sortzen'),
  ('355', 'TXT', 'Imprimiendo', 'Inprimatzen'),
  ('356', 'TXT', 'Ejemplar para la Administración', 'Administrazioarentzako alea'),
  ('357', 'TXT', 'Ejemplar para el interesado', 'Interesdunarentzako alea'),
  ('358', 'TXT', 'Imprimiendo {1}, página {2}', '{1} inprimatzen, {2}. orria'),
  ('359', 'TXT', '¿Está Vd. seguro que desea cancelar el proceso?', 'Ziur zaude prozesua bertan behera utzi nahi duzula?'),
  ('360', 'TXT', 'Finalizando', 'Amaitzen');
