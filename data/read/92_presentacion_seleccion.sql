-- The selection screen's and sort-order dialog's own texts.
INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('M_ORDENAR', '&Ordenar...', '&Ordenatu...'),
  ('M_SEL_TODAS', '&Todas', '&Denak'),
  ('M_LISTA', '&Lista', '&Zerrenda'),
  ('M_IMPRIMIR', 'Presentar en &papel', '&Paperean aurkeztu'),
  ('M_INTERNET', 'Presentar por &Internet', '&Internet bidez aurkeztu'),
  ('M_FORMA_PAGO', 'Forma de pago', 'Ordainketa modua'),
  ('M_TECLAS', 'Use Ctrl o Mayús con el ratón para seleccionar varias declaraciones.',
   'Erabili Ctrl edo Maius saguarekin batera hainbat aitorpen hautatzeko.'),
  ('M_IMPRIMIR_LISTA', 'Imprimir la lista de declaraciones', 'Aitorpenen zerrenda inprimatu'),
  ('M_SELECCIONAR_TODAS', 'Seleccionar todas las declaraciones', 'Aitorpen guztiak hautatu'),
  ('M_FP_SELUNA', 'Seleccione una sola declaración para cambiar la forma de pago.',
   'Hautatu aitorpen bakar bat ordainketa modua aldatzeko.'),
  ('M_FORM_ORDEN', 'Orden de la lista', 'Zerrendaren ordena'),
  ('M_LISTA_DISP', 'Columnas disponibles', 'Zutabe erabilgarriak'),
  ('M_LISTA_ORDEN', 'Ordenar por', 'Ordenatzeko irizpidea');
