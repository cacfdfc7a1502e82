-- MI_MENSAJES_MODIMP: the print module's messages by code and type, in Spanish and Basque.
-- GRV stops the filing, AVI warns, MEN sums up the run. {1}, {2}... are filled in by the program.
CREATE TABLE MI_MENSAJES_MODIMP (
  CODIGO   TEXT COLLATE NOCASE NOT NULL,
  TIPO     TEXT COLLATE NOCASE NOT NULL,
  DES_CAS  TEXT,
  DES_EUS  TEXT,
  PRIMARY KEY (TIPO, CODIGO)
);
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('310', 'GRV', 'Parámetros de impresión incorrectos: {1}', 'Inprimatze-parametro okerrak: {1}'),
  ('311', 'GRV', 'No se puede leer el fichero de datos: {1}', 'Ezin da datu-fitxategia irakurri: {1}'),
  ('312', 'GRV', 'Registro {1} del fichero de datos incorrecto: {2}', 'Datu-fitxategiko {1}. erregistroa okerra da: {2}'),
  ('313', 'GRV', 'Orden de registros incorrecto en la línea {1}: {2}', 'Erregistroen ordena okerra {1}. lerroan: {2}'),
  ('314', 'GRV', 'Totales incorrectos: {1} declara {2} y los registros suman {3}', 'Guztizko okerrak: {1} eremuak {2} adierazten du eta erregistroek {3} batzen dute'),
  ('315', 'GRV', 'Impresión en papel: se necesitan entre 0 y 99 copias de cada ejemplar, al menos una en total, y una impresora disponible ({1})', 'Paperezko inprimaketa: ale bakoitzeko 0 eta 99 kopia artean behar dira, guztira bat gutxienez, eta inprimagailu erabilgarri bat ({1})'),
  ('399', 'GRV', 'El módulo de impresión no terminó correctamente', 'Inprimatze-moduluak ez du behar bezala amaitu'),
  ('330', 'AVI', 'La impresora "{1}" no está disponible: no se imprimirá la hoja informativa', '"{1}" inprimagailua ez dago erabilgarri: ez da orri informatiboa inprimatuko'),
  ('331', 'AVI', 'En la presentación telemática no se imprimen copias: se ignoran las indicadas', 'Aurkezpen telematikoan ez da kopiarik inprimatzen: adierazitakoak ez dira kontuan hartzen'),
  ('332', 'AVI', 'La vista previa no está disponible en esta versión', 'Aurrebista ez dago erabilgarri bertsio honetan'),
  ('333', 'AVI', 'No se puede leer el fichero de marcas de importación: ningún declarante se considera importado', 'Ezin da inportazio-marken fitxategia irakurri: ez da aitortzailerik inportatutzat hartzen'),
  ('334', 'AVI', 'Idioma "{1}" desconocido: se usa el castellano', '"{1}" hizkuntza ezezaguna: gaztelania erabiltzen da'),
  ('340', 'MEN', 'Comprobadas {1} declaraciones con {2} declarados y {3} inmuebles', '{1} aitorpen egiaztatu dira, {2} aitortu eta {3} higiezinekin'),
  ('342', 'MEN', 'Fichero de datos: {1} ({2} bytes)', 'Datu-fitxategia: {1} ({2} byte)');
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('316', 'GRV', 'Declaración incompleta: falta un registro de tipo {1}', 'Aitorpen osatugabea: {1} motako erregistro bat falta da'),
  ('323', 'GRV', 'Los registros del presentador (tipos 0 y 6) van al principio del fichero y solo cuando hay varios declarantes; declarantes: {1}', 'Aurkezlearen erregistroak (0 eta 6 motak) fitxategiaren hasieran doaz, eta aitortzaile bat baino gehiago dagoenean bakarrik; aitortzaileak: {1}');
-- The output-file copy and its destination dialog.
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('300', 'MEN', 'Copiando el fichero de salida', 'Irteera-fitxategia kopiatzen'),
  ('301', 'MEN', 'Unidad o carpeta de destino', 'Helburuko unitatea edo karpeta'),
  ('302', 'MEN', '&Aceptar', '&Onartu'),
  ('303', 'MEN', '&Cancelar', '&Ezeztatu'),
  ('305', 'MEN', 'El disco está lleno', 'Diskoa beteta dago'),
  ('306', 'MEN', 'El disco o la unidad no está preparado', 'Diskoa edo unitatea ez dago prest'),
  ('307', 'MEN', 'No se encuentra la ruta de destino', 'Ez da helburuko bidea aurkitzen'),
  ('308', 'GRV', 'El fichero es demasiado grande para un disquete: preséntelo por Internet', 'Fitxategia handiegia da diskete baterako: aurkeztu Interneten bidez');
-- The electronic filing file.
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('320', 'GRV', 'No se pudo generar el fichero de presentación telemática ({1}: E1 más de 101 declaraciones, E2 más de 30 MB)', 'Ezin izan da aurkezpen telematikoaren fitxategia sortu ({1}: E1 101 aitorpen baino gehiago, E2 30 MB baino gehiago)'),
  ('321', 'GRV', 'No se pudo copiar el fichero de presentación telemática a {1}', 'Ezin izan da aurkezpen telematikoaren fitxategia {1} helbidera kopiatu'),
  ('336', 'AVI', 'El nombre del fichero "{1}" no corresponde a una presentación de {2} declaraciones', '"{1}" fitxategiaren izena ez dator bat {2} aitorpeneko aurkezpen batekin'),
  ('343', 'MEN', 'Fichero de presentación telemática: {1} ({2} bytes)', 'Aurkezpen telematikoaren fitxategia: {1} ({2} byte)');
-- The information sheet of the electronic filing.
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('337', 'AVI', 'No se pudo imprimir la hoja informativa: {1}', 'Ezin izan da orri informatiboa inprimatu: {1}'),
  ('344', 'MEN', 'Hoja informativa impresa en {1}', 'Orri informatiboa hemen inprimatu da: {1}');
