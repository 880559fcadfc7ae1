tdata = 0:0.5:3;
ydata = [5.0 3.1 1.9 1.2 0.72 0.45 0.27];
sse = @(p) sum((ydata - p(1) * exp(-p(2) * tdata)).^2);
opts = optimset('TolX', 1e-8, 'TolFun', 1e-10, 'MaxFunEvals', 2000);
[p, fval, flag, out] = fminsearch(sse, [1 1], opts);
fprintf('A = %.4f  k = %.4f  sse = %.6f\n', p(1), p(2), fval);
fprintf('exitflag %d after %d iterations, %d evaluations\n', flag, out.iterations, out.funcCount);
cost = @(r) 2 * pi * r.^2 + 2 * 500 ./ r;
[r, c, flag, out] = fminbnd(cost, 1, 10);
printf('r = %.5f cost = %.5f flag = %d iterations = %d\n', r, c, flag, out.iterations);
o = optimset('Display', 'off', 'tolx', 1e-6)
optimget(o, 'TolX')
x = fminsearch(@(x) (x(1) - 2)^2 + (x(2) + 1)^2 + 3, [0 0])
[xu, fu, flag] = fminunc(@(x) (x(1) - 2)^2 + 2 * (x(2) + 1)^2 + 3, [0; 0]);
printf('fminunc: %.5f %.5f %.6f %d\n', xu, fu, flag);
