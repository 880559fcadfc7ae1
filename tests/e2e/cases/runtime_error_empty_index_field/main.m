cfg.name = 'a';
fprintf('%s\n', cfg.name);
cfg().name = 'b';
