% Older textbook style: functions given as text.
f = inline('x.^2 - 2*x + 1')
x = 0:0.5:2;
disp(f(x))
g = inline('a*exp(-b*t)', 't', 'a', 'b');
printf('%.4f\n', feval(g, 1, 2, 0.5));
disp(class(g))
disp(formula(g))
names = argnames(inline('sin(w*t) + c'))
v = vectorize(inline('x^2/y'));
disp(formula(v))
disp(vectorize('a*b^2'))
h = str2func('@(r) pi * r.^2');
printf('area %.3f\n', h(2));
models = {f, g}
