function y = cube_it(x)
y = x^3;
end
