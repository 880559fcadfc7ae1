function [a,b] = twofun(x,varargin)
% two results
a = helper(x);
b = numel(varargin);
if nargin > 1
  disp(a)
end

function y = helper(x)
y = x * 2;
