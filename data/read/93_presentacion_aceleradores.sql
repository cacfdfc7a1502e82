-- The selection screen's accelerator letters in Basque: "Irten" keeps I, the online filing takes N.
UPDATE PRESENTACION_MENSAJES SET DES_EUS = 'I&nternet bidez aurkeztu' WHERE CODIGO = 'M_INTERNET';
