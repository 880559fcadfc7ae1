s = 'it''s here'
t = ['abc', 'def']
disp(length(s))
u = ['ab'; 'cd']
e = ''
fprintf('%s\n', upper(s));
disp(strcat('x', 'y', 'z'))
disp(['value: ' num2str(42)])
