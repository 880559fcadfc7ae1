fs = {@(x) exp(-x.^2), @(x) 1./x, @(x) sqrt(x), @(x) sin(x).^2, @(x) 1./(1 + x.^2)};
names = {'exp(-x^2)', '1/x', 'sqrt(x)', 'sin(x)^2', '1/(1+x^2)'};
a = [0 1 0 0 -Inf];
b = [1 2 1 pi Inf];
for k = 1:numel(fs)
  q1 = integral(fs{k}, a(k), b(k));
  [q2, err] = quadgk(fs{k}, a(k), b(k));
  fprintf('%-10s %12.8f %12.8f %d\n', names{k}, q1, q2, err < 1e-6);
end
q = quad(@(x) x.*exp(-x), 0, 5)
I = integral(@(x) x.^2, 0, 3, 'AbsTol', 1e-12, 'RelTol', 1e-10)
area = integral(@gauss_density, -1.96, 1.96);
printf('%.6f\n', area);
